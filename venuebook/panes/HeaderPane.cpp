#include "venuebook/panes/HeaderPane.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace venuebook::panes {

HeaderPane::HeaderPane(QWidget *parent) : QFrame(parent), m_caption(new QLabel(Caption, this))
{
    setObjectName(QStringLiteral("headerPane"));
    m_caption->setObjectName(QStringLiteral("headerCaption"));
    setFixedHeight(Height);
}

QString HeaderPane::caption() const
{
    return m_caption->text();
}

void HeaderPane::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int right = screen ? screen->geometry().right() : width();
    m_caption->setGeometry(1, 1, std::max(right, width()) - 1, Height - 1);
}

} // namespace venuebook::panes
