#include "diagnostics/link/TransportFailure.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/Transport.h"

#include "platform/RunTimeError.h"

namespace diagnostics {

using platform::RunTimeError;

LinkReply SendReceiveFailed(DiagnosticsContext &context, const RunTimeError &error, const QString &routine,
                            const FailureTexts &texts)
{
    ShowErrorBox(context.prompter, error, {QStringLiteral("Functions"), routine});
    context.globals.gCancelFlag = true;
    if (texts.invalidPort && error.number() == RunTimeError::InvalidPortNumber)
        return {texts.invalidPort, true};
    if (error.number() == RunTimeError::OutOfStringSpace)
        return {texts.replyTooLong, true};
    return {texts.any, true};
}

bool SendFailed(DiagnosticsContext &context, const RunTimeError &error, const QString &routine, const QByteArray &line)
{
    ShowErrorBox(context.prompter, error, {QStringLiteral("Functions"), routine});
    if (ResultsBox *box = context.mainResults)
        box->append("\r\n" + line);
    return false;
}

} // namespace diagnostics
