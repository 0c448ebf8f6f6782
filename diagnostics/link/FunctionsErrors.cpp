#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkServices.h"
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

void ShowErrorBox(const platform::RunTimeError &error, const ErrorSite &site, bool takesReplyApart)
{
    Prompter &prompter = *services().prompter;
    if (takesReplyApart && error.number() == platform::RunTimeError::InvalidArgument) {
        prompter.message(QStringLiteral("The software was unable to determine what was returned from the sign.\r\n\r\n")
                             + site.generatedIn(),
                         Prompter::Buttons::Ok, Prompter::Icon::Information, QStringLiteral("Diagnostics"));
        return;
    }
    prompter.message(QString::number(error.number()) + QStringLiteral("\r\n") + error.description()
                         + QStringLiteral("\r\n\r\n") + site.generatedIn(),
                     Prompter::Buttons::Ok, Prompter::Icon::Exclamation, QStringLiteral("Diagnostics"));
}

void ReportError(const platform::RunTimeError &error, const ErrorReport &report, ResultsBox *box)
{
    ShowErrorBox(error, report.site, report.takesReplyApart);
    if (box) {
        box->append("\r\nError occurred while " + report.whatFailed + '.');
        if (!report.reply.isEmpty())
            box->append(ResultLines::unrecognizable(report.address, report.reply));
        box->moveCaretToEnd();
    }
    if (report.setsCancelFlag)
        gCancelFlag = true;
}

} // namespace diagnostics
