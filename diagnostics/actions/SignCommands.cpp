#include "diagnostics/actions/SignCommands.h"
#include "diagnostics/link/AddressSelection.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Prompter.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

using platform::Prompter;

namespace SignCommands {
const SignCommand Reset{"E,", "Reset", false, QStringLiteral("SendReset")};
const SignCommand ClearMemory{"E$", "Clear Memory", true, QStringLiteral("SendClearMemory")};
const SignCommand Beep{"E(1", "Beep", false, QStringLiteral("SendBeep")};
} // namespace SignCommands

namespace {

enum class Outcome { Sent, NotSent, StopWalk };

Outcome sendTo(DiagnosticsContext &context, const QByteArray &address, const SignCommand &command, ResultsBox &box)
{
    if (!CheckChosenLink(context, box))
        return Outcome::StopWalk;
    QByteArray packet = BuildPacketHeader(context.globals.gSignTypeCode, address) + command.command + '\x04';
    const bool sent = context.link.chosen().send(packet);
    if (context.globals.gComPortError) {
        box.append("\r\n" + ResultLines::comPortError());
        return Outcome::StopWalk;
    }
    return sent ? Outcome::Sent : Outcome::NotSent;
}

} // namespace

void SendSignCommand(DiagnosticsContext &context, const SignCommand &command)
{
    ResultsBox &box = *context.mainResults;
    try {
        if (command.asksFirst
            && context.prompter.message(QStringLiteral("Are you sure you want to clear the signs memory?  "
                                                       "All running messages will be erased."),
                                        Prompter::Buttons::YesNo, Prompter::Icon::None, QStringLiteral("Diagnostics"))
                   != Prompter::Answer::Yes)
            return;
        const AddressSelection &selection = context.addresses;
        for (const QByteArray &address : context.addressWalk(AddressSelection::Kind::Command)) {
            // Cancel is disabled meanwhile: only closing the main window asks for a stop.
            if (context.globals.gCancelFlag)
                return;
            const Outcome outcome = sendTo(context, address, command, box);
            if (outcome == Outcome::StopWalk)
                return;
            if (outcome == Outcome::NotSent)
                continue;
            if (selection.allAddresses)
                box.setText(command.resultWord + " sent to all addresses.\r\n");
            else
                box.append(command.resultWord + " sent to address " + address + "\r\n");
        }
    } catch (const platform::RunTimeError &error) {
        ErrorReport report;
        report.site = {QStringLiteral("frmSelectAddresses"), command.routine};
        report.whatFailed = "sending " + command.resultWord + " command";
        ReportError(context, error, report, &box);
        box.append("\r\n");
    }
}

void SendReset(DiagnosticsContext &context)
{
    SendSignCommand(context, SignCommands::Reset);
}

void SendClearMemory(DiagnosticsContext &context)
{
    SendSignCommand(context, SignCommands::ClearMemory);
}

void SendBeep(DiagnosticsContext &context)
{
    SendSignCommand(context, SignCommands::Beep);
}

} // namespace diagnostics
