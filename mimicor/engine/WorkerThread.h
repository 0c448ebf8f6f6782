#pragma once

#include <QThread>

#include <atomic>
#include <functional>

namespace platform {
class Clock;
}

namespace mimicor::engine {

// A thread that does its work once every period of the clock, each period starting after
// the work before it ended. The work tells how many of the periods that follow have nothing
// to do; the thread sleeps through them on the clock (so a test clock paces it too) unless
// woken. A stop is seen at the end of the work under way.
class WorkerThread {
public:
    // quietPassed: the quiet periods the work announced before that have passed since (none
    // when the thread was woken early). Returns the quiet periods that follow this one.
    using Work = std::function<int(int quietPassed)>;
    using Start = std::function<void()>;

    // onStart runs on the thread before the first period.
    WorkerThread(platform::Clock &clock, int periodMs, Work work, Start onStart = {});
    ~WorkerThread();

    void start();
    // Returns once the thread has ended; the work under way is let finish.
    void stop();
    // Cuts the sleep under way short: the work runs at once.
    void wake();
    bool isRunning() const;
    bool isWorkerThread() const;

private:
    class Thread;
    std::unique_ptr<Thread> m_thread;
};

} // namespace mimicor::engine
