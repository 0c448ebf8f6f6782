#include "platform/EventPump.h"

#include <QCoreApplication>

namespace platform {

EventPump::EventPump(int intervalMs) : m_intervalMs(intervalMs)
{
    m_sinceDispatch.start();
}

void EventPump::pump()
{
    if (m_sinceDispatch.elapsed() < m_intervalMs)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_sinceDispatch.restart();
}

} // namespace platform
