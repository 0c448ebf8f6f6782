#pragma once

#include <QDateTime>
#include <QObject>
#include <memory>

namespace platform {

class Wakeup;

// A timer that runs on the clock it was made by: its interval passes in that clock's time.
// Repeating unless made single-shot; timeout() is raised on the owner's thread.
class ClockTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start(qint64 intervalMs) = 0; // (re)starts the interval from now
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual qint64 interval() const = 0;
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }

signals:
    void timeout();

private:
    bool m_singleShot = false;
};

// The one source of time: today's date, the time of day, a monotonic count of milliseconds,
// and the timers behind pauses, time-outs and periodic work. Tests put a manual clock behind it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual qint64 elapsedMs() const = 0;
    virtual std::unique_ptr<ClockTimer> createTimer() = 0;
    // Blocks for `ms` of this clock's time without serving any event: for the few pauses
    // a sign needs between two writes that nothing may come between.
    virtual void sleep(qint64 ms) = 0;
    // Like sleep, but ends early once `wakeup` is raised; true when the whole time passed.
    // This clock's own pauses pass in steps of at most StepMs, the flag looked at in between.
    virtual bool sleepUnlessWoken(qint64 ms, Wakeup &wakeup);

    static constexpr qint64 StepMs = 10;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    QDateTime now() const override;
    qint64 elapsedMs() const override;
    std::unique_ptr<ClockTimer> createTimer() override;
    void sleep(qint64 ms) override;
    bool sleepUnlessWoken(qint64 ms, Wakeup &wakeup) override;

private:
    qint64 m_start;
};

// Lets events run until `done` is true, sleeping while nothing happens (a timer, a byte
// arriving or a click wakes it). Something must be bound to happen: callers run a timer.
template <typename Done>
void pumpEventsUntil(Done done);

// Whether a wait takes the user's clicks and keys as they come, or holds them back until it
// is over (the window still paints and timers still run).
enum class UserInput { Taken, HeldBack };

// Lets the events run for `ms` of the clock's time.
void pumpEventsFor(Clock &clock, qint64 ms, UserInput input = UserInput::Taken);

// One pass over the pending events, without waiting.
void pumpPendingEvents();

void waitForEvents(UserInput input = UserInput::Taken); // blocks until at least one event was handled

template <typename Done>
void pumpEventsUntil(Done done)
{
    while (!done())
        waitForEvents();
}

} // namespace platform
