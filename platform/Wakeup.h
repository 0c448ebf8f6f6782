#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>

namespace platform {

// A flag one thread raises to cut another thread's pause short (Clock::sleepUnlessWoken).
// It stays raised until cleared.
class Wakeup {
public:
    void raise();
    void clear();
    bool isRaised() const;
    // Waits up to `ms` of real time; true when the flag is raised.
    bool waitFor(qint64 ms);

private:
    mutable std::mutex m_lock;
    std::condition_variable m_raisedSignal;
    bool m_raised = false;
};

} // namespace platform
