#include "platform/widgets/WindowActivation.h"

#include "platform/InstanceChannel.h"
#include "platform/InstanceKinds.h"

#include <QWidget>

namespace platform {

WindowActivation::WindowActivation(InstanceChannel &channel, QWidget &window) : QObject(&window), m_window(window)
{
    connect(&channel, &InstanceChannel::received, this,
            [this](qint32 kind, qint32, qint32, const QByteArray &, qint32 &answer) { handle(kind, answer); });
}

void WindowActivation::activate(QWidget &window)
{
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

void WindowActivation::handle(qint32 kind, qint32 &answer)
{
    if (kind == InstanceKind::Activate) {
        activate(m_window);
        answer = 1;
    } else if (kind == InstanceKind::IsMinimised) {
        answer = m_window.isMinimized() ? 1 : 0;
    }
}

} // namespace platform
