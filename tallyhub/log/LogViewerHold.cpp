#include "tallyhub/log/LogViewerHold.h"

#include "tallyhub/queue/TallyhubState.h"

#include "platform/Clock.h"

namespace tallyhub {

namespace {

// How long one wait for the other side lasts before the flag is looked at again.
constexpr qint64 RecheckMs = 50;

} // namespace

void waitWhileSet(platform::Clock &clock, const bool &busy)
{
    while (busy)
        platform::pumpEventsFor(clock, RecheckMs);
}

LogViewerHold::LogViewerHold(platform::Clock &clock, TallyhubState &state) : m_state(state)
{
    waitWhileSet(clock, state.logWriterBusy);
    m_state.logViewerBusy = true;
}

LogViewerHold::~LogViewerHold()
{
    m_state.logViewerBusy = false;
}

} // namespace tallyhub
