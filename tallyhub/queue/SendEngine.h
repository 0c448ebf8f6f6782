#pragma once

#include <optional>

namespace tallyhub {

// What the jobs document needs of the send engine.
class SendEngine {
public:
    virtual ~SendEngine() = default;
    // The engine's command 2000: posted to the main window, so it runs after the command
    // that queued the job has returned, never inside it.
    virtual void postSendJob() = 0;
    // The job number the engine is sending; nothing while it is idle.
    virtual std::optional<int> activeJobNumber() const = 0;
    // Stops the timer that retries jobs waiting for their send window. A tick that finds
    // nothing to do must do nothing anyway.
    virtual void cancelRetry() {}
};

} // namespace tallyhub
