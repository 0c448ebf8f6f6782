#pragma once

namespace tallyhub {

// The communications manager's run state, shared by the queue, the send engine, the main frame
// and the dialogs. All clear at start-up; held by the program's one context object.
struct TallyhubState {
    // The send engine is working off the queue.
    bool sendingState = false;
    // A job waits for its send window and the retry timer is set.
    bool retryPendingState = false;
    // The user removed jobs: the next time the queue runs empty the program keeps running,
    // even when minimised.
    bool keepRunningState = false;
    // The user closed the window while jobs were queued: end once the queue is worked off.
    bool exitWhenIdleState = false;
    // The transmission log's writer and its viewer each wait while the other's flag is set.
    bool logWriterBusy = false;
    bool logViewerBusy = false;

    friend bool operator==(const TallyhubState &, const TallyhubState &) = default;
};

} // namespace tallyhub
