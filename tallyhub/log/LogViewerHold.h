#pragma once

namespace platform {
class Clock;
}

namespace tallyhub {

struct TallyhubState;

// The log viewer's hold on the daily log while it reads it (and while it asks for another
// one): waits, letting events run, while the writer is appending, then sets logViewerBusy
// until it is destroyed, so the writer waits in turn.
class LogViewerHold {
public:
    LogViewerHold(platform::Clock &clock, TallyhubState &state);
    ~LogViewerHold();
    LogViewerHold(const LogViewerHold &) = delete;
    LogViewerHold &operator=(const LogViewerHold &) = delete;

private:
    TallyhubState &m_state;
};

// Lets events run on the clock until `busy` is clear.
void waitWhileSet(platform::Clock &clock, const bool &busy);

} // namespace tallyhub
