#pragma once

#include <QtGlobal>

#include <optional>

namespace tallyhub {

struct JobEntry;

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
    // A job's entries were appended to the queue (the first of them is given), or a waiting
    // job was taken out of it: the engine keeps note of the jobs it has in hand.
    virtual void jobQueued(const JobEntry &entry) { Q_UNUSED(entry); }
    virtual void jobRemoved(int jobNumber) { Q_UNUSED(jobNumber); }
};

} // namespace tallyhub
