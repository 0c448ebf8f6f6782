#pragma once

#include <QDateTime>

namespace platform {

// The one source of time: today's date, the time of day, and a monotonic count of
// milliseconds for pauses, time-outs and timers. Tests put a manual clock behind it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual qint64 elapsedMs() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    QDateTime now() const override;
    qint64 elapsedMs() const override;

private:
    qint64 m_start;
};

} // namespace platform
