#include "mimicor/window/RepaintPacer.h"

#include "platform/Clock.h"

namespace mimicor::window {

RepaintPacer::RepaintPacer(platform::Clock &clock, std::function<QRect()> take,
                           std::function<void(const QRect &)> show, QObject *parent)
    : QObject(parent), m_clock(clock), m_take(std::move(take)), m_show(std::move(show)), m_timer(clock.createTimer())
{
    m_timer->setSingleShot(true);
    connect(m_timer.get(), &platform::ClockTimer::timeout, this, &RepaintPacer::look);
}

RepaintPacer::~RepaintPacer() = default;

void RepaintPacer::engineChanged(int nextTickMs)
{
    const qint64 due = m_clock.elapsedMs() + nextTickMs;
    m_nextTickDue = due;
    // The change was drawn before this is read: a look that has just given up has either
    // taken it, or is seen here as given up. A look planned for later than the engine's next
    // tick (the end of a long hold, when a replace cleared the display) is not waited for.
    const bool lookPlannedLater = due + MarginMs < m_plannedLook;
    if ((m_looking && !lookPlannedLater) || m_wakeQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_wakeQueued = false;
            look();
        },
        Qt::QueuedConnection);
}

void RepaintPacer::look()
{
    QRect changed = m_take();
    if (changed.isEmpty()) {
        // The engine's tick changed nothing: from now on its next change wakes the window.
        m_looking = false;
        changed = m_take();
        if (changed.isEmpty())
            return;
    }
    m_looking = true;
    m_show(changed);
    // Timed from the engine's word, not from this look, so that the looks keep in step with
    // the engine's ticks however late this one came.
    const qint64 now = m_clock.elapsedMs();
    const qint64 wait = qMax<qint64>(0, m_nextTickDue - now) + MarginMs;
    m_plannedLook = now + wait;
    m_timer->start(wait);
}

} // namespace mimicor::window
