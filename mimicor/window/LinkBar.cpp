#include "mimicor/window/LinkBar.h"

#include "mimicor/window/HyperlinkControl.h"

#include <QHBoxLayout>
#include <QPainter>
#include <qdrawutil.h>

namespace mimicor::window {

namespace {

constexpr int Inset = 3;

} // namespace

LinkBar::LinkBar(const LinkSettings &settings, platform::Prompter &prompter, QWidget *parent)
    : QWidget(parent), m_link(new HyperlinkControl(settings.text, settings.address, prompter, this))
{
    setObjectName(QStringLiteral("linkBar"));
    setFixedHeight(settings.height);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(Inset, Inset, Inset, Inset);
    layout->addWidget(m_link, 0, Qt::AlignCenter);
}

void LinkBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // An etched frame, from one row below the bar's top.
    qDrawShadeRect(&painter, rect().adjusted(0, 1, 0, 0), palette(), true, 1, 0);
}

} // namespace mimicor::window
