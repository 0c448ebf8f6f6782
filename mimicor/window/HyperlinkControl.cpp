#include "mimicor/window/HyperlinkControl.h"

#include "mimicor/window/SimulatorInfo.h"

#include "platform/Prompter.h"

#include <QApplication>
#include <QMouseEvent>

namespace mimicor::window {

HyperlinkControl::HyperlinkControl(const QString &text, const QString &address, platform::Prompter &prompter,
                                   QWidget *parent)
    : QLabel(text, parent), m_address(address), m_prompter(prompter)
{
    setObjectName(QStringLiteral("hyperlink"));
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (!m_address.isEmpty()) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(m_address);
    }
    showState();
}

QColor HyperlinkControl::textColor() const
{
    if (m_hovered)
        return Hover;
    return m_visited ? Visited : Unvisited;
}

void HyperlinkControl::open()
{
    if (m_address.isEmpty())
        return;
    if (m_prompter.shellOpen(m_address)) {
        m_visited = true;
        showState();
        return;
    }
    QApplication::beep();
    m_prompter.message(QString::fromLatin1(FailureMessage) + QString::fromLatin1(NoApplication),
                       platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation,
                       QString::fromLatin1(SimulatorInfo::ProgramName));
}

void HyperlinkControl::enterEvent(QEnterEvent *event)
{
    setHovered(true);
    QLabel::enterEvent(event);
}

void HyperlinkControl::leaveEvent(QEvent *event)
{
    setHovered(false);
    QLabel::leaveEvent(event);
}

void HyperlinkControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
    QLabel::mouseReleaseEvent(event);
}

void HyperlinkControl::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    showState();
}

void HyperlinkControl::showState()
{
    QFont shown = font();
    shown.setUnderline(m_hovered);
    setFont(shown);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, textColor());
    setPalette(colors);
    adjustSize();
}

} // namespace mimicor::window
