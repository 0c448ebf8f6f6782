#pragma once

#include <QByteArray>
#include <QString>

namespace platform {
class RunTimeError;
}

namespace diagnostics {

class DiagnosticsContext;
struct LinkReply;

// What a send-and-wait routine's handler does: the error box, gCancelFlag set, and the
// routine's failure text as the reply (the invalid-port text for error 8002 where the
// routine has one).
LinkReply SendReceiveFailed(DiagnosticsContext &context, const platform::RunTimeError &error, const QString &routine,
                            const char *text, const char *invalidPortText);

// What a send-only routine's handler does: the error box and the failure line in the main
// window's results box; false.
bool SendFailed(DiagnosticsContext &context, const platform::RunTimeError &error, const QString &routine,
                const QByteArray &line);

} // namespace diagnostics
