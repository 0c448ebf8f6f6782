#include "diagnostics/configure/ConfigureRun.h"

#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsErrors.h"

#include "platform/Prompter.h"

namespace diagnostics {

void ConfigureRun::refuse(const QString &message, const QString &control)
{
    context.prompter.message(message, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Information,
                             QStringLiteral("Diagnostics"));
    controls.focus(control);
}

void ReportConfigureError(ConfigureRun &run, const platform::RunTimeError &error, const QString &routine,
                          const QByteArray &errorPhrase)
{
    ShowErrorBox(run.context.prompter, error, ErrorSite{QStringLiteral("frmConfigure"), routine}, true);
    AppendStatusLine(run.status(), errorPhrase);
    if (!run.reply.isEmpty())
        AppendUnrecognizable(run.status(), run.address, run.reply);
}

} // namespace diagnostics
