#include "platform/Clock.h"

#include <QElapsedTimer>

namespace platform {

namespace {
qint64 monotonicNow()
{
    static QElapsedTimer timer = [] { QElapsedTimer t; t.start(); return t; }();
    return timer.elapsed();
}
} // namespace

SystemClock::SystemClock() : m_start(monotonicNow()) {}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::elapsedMs() const
{
    return monotonicNow() - m_start;
}

} // namespace platform
