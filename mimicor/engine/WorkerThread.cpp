#include "mimicor/engine/WorkerThread.h"

#include "platform/Clock.h"
#include "platform/Wakeup.h"

namespace mimicor::engine {

class WorkerThread::Thread : public QThread {
public:
    Thread(platform::Clock &clock, int periodMs, Work work, Start onStart)
        : m_clock(clock), m_period(periodMs), m_work(std::move(work)), m_onStart(std::move(onStart))
    {
    }

    std::atomic<bool> stopping{false};
    platform::Wakeup wakeup;

protected:
    void run() override
    {
        if (m_onStart)
            m_onStart();
        // A plain sleep, not an event loop: the thread wakes up to a hundred times a second for
        // as long as the sign shows, and an idle event loop would cost more than the work.
        int quiet = 0;
        while (!stopping) {
            const bool wholeSleep = m_clock.sleepUnlessWoken(m_period * (1 + qint64(quiet)), wakeup);
            wakeup.clear();
            if (stopping)
                break;
            quiet = m_work ? std::max(0, m_work(wholeSleep ? quiet : 0)) : 0;
        }
    }

private:
    platform::Clock &m_clock;
    int m_period;
    Work m_work;
    Start m_onStart;
};

WorkerThread::WorkerThread(platform::Clock &clock, int periodMs, Work work, Start onStart)
    : m_thread(std::make_unique<Thread>(clock, periodMs, std::move(work), std::move(onStart)))
{
}

WorkerThread::~WorkerThread()
{
    stop();
}

void WorkerThread::start()
{
    if (m_thread->isRunning())
        return;
    m_thread->stopping = false;
    m_thread->wakeup.clear();
    m_thread->start();
}

void WorkerThread::stop()
{
    if (!m_thread->isRunning())
        return;
    m_thread->stopping = true;
    m_thread->wakeup.raise();
    m_thread->wait();
}

void WorkerThread::wake()
{
    m_thread->wakeup.raise();
}

bool WorkerThread::isRunning() const
{
    return m_thread->isRunning();
}

bool WorkerThread::isWorkerThread() const
{
    return QThread::currentThread() == m_thread.get();
}

} // namespace mimicor::engine
