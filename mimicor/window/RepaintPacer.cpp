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
    m_nextTickDue = m_clock.elapsedMs() + nextTickMs;
    // The change was drawn before this is read: a look that has just given up has either
    // taken it, or is seen here as given up.
    if (m_looking || m_wakeQueued.exchange(true))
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
    m_timer->start(qMax<qint64>(0, m_nextTickDue - m_clock.elapsedMs()) + MarginMs);
}

} // namespace mimicor::window
