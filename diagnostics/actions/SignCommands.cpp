#include "diagnostics/actions/SignCommands.h"
#include "diagnostics/actions/AddressSelection.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/LinkServices.h"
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

Outcome sendTo(const QByteArray &address, const SignCommand &command, ResultsBox &box)
{
    if (!CheckChosenLink(box))
        return Outcome::StopWalk;
    QByteArray packet = BuildPacketHeader(address) + command.command + '\x04';
    const bool sent = SendOnChosenLink(packet);
    if (gComPortError) {
        box.append("\r\n" + ResultLines::comPortError());
        return Outcome::StopWalk;
    }
    return sent ? Outcome::Sent : Outcome::NotSent;
}

} // namespace

void SendSignCommand(const SignCommand &command)
{
    ResultsBox &box = *services().mainResults;
    try {
        if (command.asksFirst
            && services().prompter->message(QStringLiteral("Are you sure you want to clear the signs memory?  "
                                                           "All running messages will be erased."),
                                            Prompter::Buttons::YesNo, Prompter::Icon::None,
                                            QStringLiteral("Diagnostics"))
                   != Prompter::Answer::Yes)
            return;
        const AddressSelection &selection = addressSelection();
        for (const QByteArray &address : selection.walk(AddressSelection::Kind::Command)) {
            const Outcome outcome = sendTo(address, command, box);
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
        ReportError(error, report, &box);
        box.append("\r\n");
    }
}

void SendReset()
{
    SendSignCommand(SignCommands::Reset);
}

void SendClearMemory()
{
    SendSignCommand(SignCommands::ClearMemory);
}

void SendBeep()
{
    SendSignCommand(SignCommands::Beep);
}

} // namespace diagnostics
