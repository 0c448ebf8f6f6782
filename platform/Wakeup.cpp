#include "platform/Wakeup.h"

#include <chrono>

namespace platform {

void Wakeup::raise()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_raised = true;
    }
    m_raisedSignal.notify_all();
}

void Wakeup::clear()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_raised = false;
}

bool Wakeup::isRaised() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_raised;
}

bool Wakeup::waitFor(qint64 ms)
{
    std::unique_lock<std::mutex> locker(m_lock);
    if (ms > 0)
        m_raisedSignal.wait_for(locker, std::chrono::milliseconds(ms), [this] { return m_raised; });
    return m_raised;
}

} // namespace platform
