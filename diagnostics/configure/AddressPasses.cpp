#include "diagnostics/configure/AddressPasses.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/InformationBox.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Clock.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

namespace {

constexpr qint64 SettingTakesMs = 5000;
constexpr qint64 PauseBetweenReadsMs = 500;

} // namespace

void GuardedPasses(ConfigureRun &run, const QString &routine, const std::function<void()> &body)
{
    try {
        body();
    } catch (const platform::RunTimeError &error) {
        ShowErrorBox(run.context.prompter, error, ErrorSite{QStringLiteral("frmConfigure"), routine}, true);
    }
}

void RunAddressPasses(ConfigureRun &run, const QByteArray &cancelLine,
                      const std::function<bool(const QByteArray &address)> &pass)
{
    // The whole list is taken before the first pass: a malformed entry is refused (error 5)
    // before anything is sent.
    const QList<QByteArray> addresses = run.context.addressWalk(AddressSelection::Kind::Command);
    for (const QByteArray &address : addresses) {
        if (run.context.globals.gCancelFlag) {
            run.context.globals.gCancelFlag = false;
            AppendStatusLine(run.status(), cancelLine);
            return;
        }
        if (!pass(address))
            return;
    }
}

bool RefusedForAllAddresses(ConfigureRun &run, const QString &oneSetting)
{
    if (!run.context.addresses.allAddresses)
        return false;
    ShowInformation(run.context.prompter, QStringLiteral("Choose the signs one by one in Select Address: ") + oneSetting
                             + QStringLiteral(" can not be given to all signs at once."));
    return true;
}

void WaitForSettingToTake(ConfigureRun &run)
{
    platform::pumpEventsFor(run.context.clock, SettingTakesMs);
}

void PauseBetweenReads(ConfigureRun &run)
{
    run.context.clock.sleep(PauseBetweenReadsMs);
}

void ReportMismatch(ConfigureRun &run, const QByteArray &report)
{
    ShowInformation(run.context.prompter, QString::fromLatin1(report));
    run.status().append("!! " + report + "\r\n");
}

std::optional<bool> PassEndAfterReadBack(ConfigureRun &run, ReadBack read, const QByteArray &what,
                                         const QByteArray &valueRead, const QByteArray &sent)
{
    switch (read) {
    case ReadBack::Failed:
        return false;
    case ReadBack::Unrecognizable:
        return true;
    case ReadBack::Read:
        break;
    }
    if (valueRead == sent)
        return std::nullopt;
    ReportMismatch(run, "Your sign reports " + what + " of " + valueRead + " but you sent " + sent);
    return false;
}

void AppendClosingLine(ConfigureRun &run, const QByteArray &line)
{
    run.status().append(line + "\r\n");
    run.status().moveCaretToEnd();
}

} // namespace diagnostics
