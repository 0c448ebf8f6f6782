#include "mimicor/engine/WorkerThread.h"

#include "platform/Clock.h"

namespace mimicor::engine {

class WorkerThread::Thread : public QThread {
public:
    Thread(platform::Clock &clock, int periodMs, Work work, Work onStart)
        : m_clock(clock), m_period(periodMs), m_work(std::move(work)), m_onStart(std::move(onStart))
    {
    }

    std::atomic<bool> stopping{false};

protected:
    void run() override
    {
        if (m_onStart)
            m_onStart();
        // A plain sleep, not an event loop: the thread wakes a hundred times a second for as
        // long as the sign shows, and an idle event loop would cost more than the tick itself.
        while (!stopping) {
            m_clock.sleep(m_period);
            if (!stopping && m_work)
                m_work();
        }
    }

private:
    platform::Clock &m_clock;
    int m_period;
    Work m_work;
    Work m_onStart;
};

WorkerThread::WorkerThread(platform::Clock &clock, int periodMs, Work work, Work onStart)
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
    m_thread->start();
}

void WorkerThread::stop()
{
    if (!m_thread->isRunning())
        return;
    m_thread->stopping = true;
    m_thread->wait();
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
