#pragma once

#include <QThread>

#include <atomic>
#include <functional>

namespace platform {
class Clock;
}

namespace mimicor::engine {

// A thread that does its work once every period of the clock, each period starting after
// the work before it ended. It sleeps on the clock between periods, so a test clock paces it
// too; a stop is seen at the end of the period under way.
class WorkerThread {
public:
    using Work = std::function<void()>;

    // onStart runs on the thread before the first period.
    WorkerThread(platform::Clock &clock, int periodMs, Work work, Work onStart = {});
    ~WorkerThread();

    void start();
    // Returns once the thread has ended; the work under way is let finish.
    void stop();
    bool isRunning() const;
    bool isWorkerThread() const;

private:
    class Thread;
    std::unique_ptr<Thread> m_thread;
};

} // namespace mimicor::engine
