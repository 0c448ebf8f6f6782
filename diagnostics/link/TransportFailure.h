#pragma once

#include <QByteArray>
#include <QString>

namespace platform {
class RunTimeError;
}

namespace diagnostics {

class DiagnosticsContext;
struct LinkReply;

// The failure texts of a send-and-wait routine.
struct FailureTexts {
    const char *any;                   // any run-time error the two below do not take
    const char *invalidPort = nullptr; // error 8002, where the routine has a text of its own for it
    const char *replyTooLong;          // a reply that ran past MaxReplyBytes (RaiseReplyTooLong)
};

// What a send-and-wait routine's handler does: the error box, gCancelFlag set, and the
// routine's failure text for the error as the reply.
LinkReply SendReceiveFailed(DiagnosticsContext &context, const platform::RunTimeError &error, const QString &routine,
                            const FailureTexts &texts);

// What a send-only routine's handler does: the error box and the failure line in the main
// window's results box; false.
bool SendFailed(DiagnosticsContext &context, const platform::RunTimeError &error, const QString &routine,
                const QByteArray &line);

} // namespace diagnostics
