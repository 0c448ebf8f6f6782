#include "diagnostics/link/TransportFailure.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/Transport.h"

#include "platform/RunTimeError.h"

namespace diagnostics {

using platform::RunTimeError;

LinkReply SendReceiveFailed(DiagnosticsContext &context, const RunTimeError &error, const QString &routine,
                            const char *text, const char *invalidPortText)
{
    ShowErrorBox(context.prompter, error, {QStringLiteral("Functions"), routine});
    context.globals.gCancelFlag = true;
    if (invalidPortText && error.number() == RunTimeError::InvalidPortNumber)
        return {invalidPortText, true};
    return {text, true};
}

bool SendFailed(DiagnosticsContext &context, const RunTimeError &error, const QString &routine, const QByteArray &line)
{
    ShowErrorBox(context.prompter, error, {QStringLiteral("Functions"), routine});
    if (ResultsBox *box = context.mainResults)
        box->append("\r\n" + line);
    return false;
}

} // namespace diagnostics
