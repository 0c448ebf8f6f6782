#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Prompter.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

using platform::Prompter;

QString ErrorSite::generatedIn() const
{
    return QStringLiteral("Generated in: ") + module + QStringLiteral(", ") + routine + QStringLiteral(" function");
}

QString ErrorBoxText(const platform::RunTimeError &error, const ErrorSite &site)
{
    return QString::number(error.number()) + QStringLiteral("\r\n") + error.description() + QStringLiteral("\r\n\r\n")
        + site.generatedIn();
}

void ShowErrorBox(Prompter &prompter, const platform::RunTimeError &error, const ErrorSite &site, bool takesReplyApart)
{
    if (takesReplyApart && error.number() == platform::RunTimeError::InvalidArgument) {
        prompter.message(QStringLiteral("The software was unable to determine what was returned from the sign.\r\n\r\n")
                             + site.generatedIn(),
                         Prompter::Buttons::Ok, Prompter::Icon::Information, QStringLiteral("Diagnostics"));
        return;
    }
    prompter.message(ErrorBoxText(error, site), Prompter::Buttons::Ok, Prompter::Icon::Exclamation,
                     QStringLiteral("Diagnostics"));
}

void ReportError(DiagnosticsContext &context, const platform::RunTimeError &error, const ErrorReport &report,
                 ResultsBox *box)
{
    ShowErrorBox(context.prompter, error, report.site, report.takesReplyApart);
    if (box) {
        box->append("\r\nError occurred while " + report.whatFailed + '.');
        if (!report.reply.isEmpty())
            box->append(ResultLines::unrecognizable(report.address, report.reply));
        box->moveCaretToEnd();
    }
    if (report.setsCancelFlag)
        context.globals.gCancelFlag = true;
}

} // namespace diagnostics
