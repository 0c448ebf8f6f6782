#pragma once

#include <QString>

namespace tallyhub {

// What the send engine needs of the main window besides the job list (JobListView): the
// "Active Job" fields, whether the window is minimised, the exit command, and a word when
// sending starts or stops, so that the commands that wait for an idle engine follow.
class EngineView {
public:
    enum class Field { JobNumber, File, BytesSent, ElapsedTime, PercentComplete, FileSize, Status };

    virtual ~EngineView() = default;

    virtual void showActiveJobField(Field field, const QString &text) = 0;
    virtual bool mainWindowMinimised() const = 0;
    // Posts the program's Exit command to the main window: the program ends once the engine's
    // run has returned.
    virtual void postExitCommand() = 0;
    // sendingState has just been set or cleared.
    virtual void sendingStateChanged() = 0;
};

} // namespace tallyhub
