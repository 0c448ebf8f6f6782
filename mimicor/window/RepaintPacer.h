#pragma once

#include <QObject>
#include <QRect>

#include <atomic>
#include <functional>
#include <memory>

namespace platform {
class Clock;
class ClockTimer;
}

namespace mimicor::window {

// Brings what the display engine drew to the window. Waking the window's thread from the
// engine's costs far more than the drawing, so while the sign keeps moving the window looks
// again by itself a little after the engine's next tick is due; only when a look finds
// nothing, or when the engine's next tick comes before the look planned (a replace in the
// middle of a long hold), does the engine's change wake it.
class RepaintPacer : public QObject {
public:
    // After the engine's tick is due, a look waits this much longer.
    static constexpr int MarginMs = 3;

    // take: the changed pixels since the last take; show: repaints them. Both run on this
    // object's thread.
    RepaintPacer(platform::Clock &clock, std::function<QRect()> take, std::function<void(const QRect &)> show,
                 QObject *parent = nullptr);
    ~RepaintPacer() override;

    // Any thread, after the engine changed pixels; its next tick is `nextTickMs` away.
    void engineChanged(int nextTickMs);

private:
    void look();

    platform::Clock &m_clock;
    std::function<QRect()> m_take;
    std::function<void(const QRect &)> m_show;
    std::unique_ptr<platform::ClockTimer> m_timer;
    std::atomic<qint64> m_nextTickDue{0}; // in the clock's elapsed milliseconds
    std::atomic<qint64> m_plannedLook{0}; // when the look under way looks again
    std::atomic<bool> m_looking{false};
    std::atomic<bool> m_wakeQueued{false};
};

} // namespace mimicor::window
