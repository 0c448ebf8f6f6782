#include "diagnostics/forms/widgets/FramePacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace diagnostics::forms {

FramePacer::FramePacer(QWidget &window) : QObject(&window), m_window(window)
{
    m_frame.setSingleShot(true);
    connect(&m_frame, &QTimer::timeout, this, &FramePacer::paintFrame);
    window.installEventFilter(this);
}

void FramePacer::setPaced(bool paced)
{
    // A repaint held when pacing ends is still painted at its frame.
    m_paced = paced;
}

// The window's request to paint what it has marked (its widgets' updates come to it as one)
// waits for the frame.
bool FramePacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window || event->type() != QEvent::UpdateRequest || !m_paced || m_painting)
        return false;
    m_waiting = true;
    if (!m_frame.isActive()) {
        const QScreen *display = m_window.screen();
        const qreal rate = display && display->refreshRate() > 0 ? display->refreshRate() : 60;
        m_frame.start(qMax(1, qRound(1000 / rate)));
    }
    return true;
}

void FramePacer::paintFrame()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    m_painting = true;
    QEvent paint(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&m_window, &paint);
    m_painting = false;
}

} // namespace diagnostics::forms
