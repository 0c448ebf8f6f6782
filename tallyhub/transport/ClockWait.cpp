#include "tallyhub/transport/ClockWait.h"

#include "platform/Clock.h"

namespace tallyhub {

bool waitWithEvents(platform::Clock &clock, qint64 timeoutMs, const std::function<bool()> &done)
{
    if (done())
        return true;
    const std::unique_ptr<platform::ClockTimer> deadline = clock.createTimer();
    deadline->setSingleShot(true);
    bool timedOut = false;
    QObject::connect(deadline.get(), &platform::ClockTimer::timeout, deadline.get(), [&timedOut] { timedOut = true; });
    deadline->start(timeoutMs);
    platform::pumpEventsUntil([&] { return timedOut || done(); });
    return done();
}

} // namespace tallyhub
