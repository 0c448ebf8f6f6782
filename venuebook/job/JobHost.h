#pragma once

#include "venuebook/job/FillInQuestion.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace venuebook::job {

// What a site job needs of the program that runs it: the progress dialog, its Cancel, the
// message boxes, the fill-in dialog, and the pending window messages that keep the window alive while it works.
class JobHost {
public:
    virtual ~JobHost() = default;

    // The name of the message being built, shown in the progress dialog.
    virtual void showMessageName(const QByteArray &fileName) = 0;
    // Whether the operator stopped the transmission.
    virtual bool stopRequested() = 0;
    // Dispatches at most one pending window message.
    virtual void pump() = 0;
    // A message box with the warning icon.
    virtual void warn(const QString &text) = 0;
    // A message box with the information icon.
    virtual void inform(const QString &text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool ask(const QString &question) = 0;
    // The value of a fill-in variable, typed by the operator; nothing for Abort, which stops
    // the transmission: stopRequested() is true from then on.
    virtual std::optional<FillInAnswer> askFillIn(const FillInQuestion &question) = 0;
};

} // namespace venuebook::job
