#include "platform/Clock.h"

#include "platform/Wakeup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace platform {

namespace {

qint64 monotonicNow()
{
    static QElapsedTimer timer = [] { QElapsedTimer t; t.start(); return t; }();
    return timer.elapsed();
}

class SystemTimer final : public ClockTimer {
public:
    SystemTimer()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (isSingleShot())
                m_timer.stop();
            emit timeout();
        });
    }
    void start(qint64 intervalMs) override
    {
        m_interval = intervalMs;
        m_timer.start(int(std::clamp<qint64>(intervalMs, 0, std::numeric_limits<int>::max())));
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    qint64 interval() const override { return m_interval; }

private:
    QTimer m_timer;
    qint64 m_interval = 0;
};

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

std::unique_ptr<ClockTimer> SystemClock::createTimer()
{
    return std::make_unique<SystemTimer>();
}

void SystemClock::sleep(qint64 ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool Clock::sleepUnlessWoken(qint64 ms, Wakeup &wakeup)
{
    for (qint64 left = ms; left > 0; left -= StepMs) {
        if (wakeup.isRaised())
            return false;
        sleep(std::min(left, StepMs));
    }
    return !wakeup.isRaised();
}

bool SystemClock::sleepUnlessWoken(qint64 ms, Wakeup &wakeup)
{
    return !wakeup.waitFor(ms);
}

void waitForEvents(UserInput input)
{
    QEventLoop::ProcessEventsFlags flags = QEventLoop::WaitForMoreEvents;
    if (input == UserInput::HeldBack)
        flags |= QEventLoop::ExcludeUserInputEvents;
    QCoreApplication::processEvents(flags);
}

void pumpPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void pumpEventsFor(Clock &clock, qint64 ms, UserInput input)
{
    auto timer = clock.createTimer();
    timer->setSingleShot(true);
    bool elapsed = false;
    QObject::connect(timer.get(), &ClockTimer::timeout, [&elapsed] { elapsed = true; });
    timer->start(ms);
    while (!elapsed)
        waitForEvents(input);
}

} // namespace platform

#include "moc_Clock.cpp"
