#include "diagnostics/configure/AddressChange.h"

#include "diagnostics/actions/AddressListAppend.h"
#include "diagnostics/configure/ConfigureLink.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/configure/DigitPairInput.h"
#include "diagnostics/configure/SignTypeName.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsDecoders.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Clock.h"
#include "platform/Prompter.h"

#include <optional>

namespace diagnostics {

using platform::Prompter;

namespace {

const QString Title = QStringLiteral("Diagnostics");
constexpr int PauseBeforeQueryMs = 500;

const QString PhotocellNote = QStringLiteral(
    "If you have an Korvella Tintara, Korvella Wexmoor, or Korvella Kelvane sign with a photocell connected, you "
    "will need to set it's address to match your sign.  Click OK to proceed with the address change or Cancel to "
    "not change your signs address.");

// Both digits chosen, and not "00": a write or query to "00" would reach every sign.
bool accepted(ConfigureRun &run, const DigitPair &pair, const QString &missing, const QString &everySign)
{
    return DigitPairComplete(run, pair, missing) && DigitPairNotEverySign(run, pair, everySign);
}

void reportStatus(ConfigureRun &run, const QByteArray &desired, const ConfigureReply &reply)
{
    const AddressStatusReply judged = JudgeAddressStatusReply(reply.text, reply.failed);
    switch (judged.verdict) {
    case AddressStatusVerdict::Empty:
        AppendStatusLine(run.status(), "No response from address " + desired);
        return;
    case AddressStatusVerdict::Failure:
        AppendStatusLine(run.status(), reply.text);
        return;
    case AddressStatusVerdict::Unrecognizable:
        AppendUnrecognizable(run.status(), desired, reply.text);
        return;
    case AddressStatusVerdict::Record:
        break;
    }
    AppendStatusLine(run.status(), "Response From Address " + desired + ":");
    run.status().append(AddressStatusSentence(judged.record));
    run.status().moveCaretToEnd();
    if (run.context.prompter.message(QStringLiteral("Would you like to add the new address to the address list?"),
                                     Prompter::Buttons::YesNo, Prompter::Icon::None, Title)
        == Prompter::Answer::Yes)
        AppendToAddressList(run.context, desired);
}

void changeAddress(ConfigureRun &run)
{
    const DigitPair current = ReadDigitPair(run, "cboCrntAdrsFirstDigit", "cboCrntAdrsSecondDigit");
    const DigitPair desiredLists = ReadDigitPair(run, "cboDesiredAdrsFirstDigit", "cboDesiredAdrsScndDigit");
    if (!accepted(run, current, QStringLiteral("You must enter a Current address."),
                  QStringLiteral("The current address can not be 00: 00 reaches every sign."))
        || !accepted(run, desiredLists, QStringLiteral("You must enter a Desired address."),
                     QStringLiteral("The desired address can not be 00: 00 reaches every sign.")))
        return;

    if (run.context.prompter.message(PhotocellNote, Prompter::Buttons::OkCancel, Prompter::Icon::None, Title)
        != Prompter::Answer::Ok) {
        AppendStatusLine(run.status(), "Change address canceled");
        return;
    }
    WriteStatusHeading(run.status(), "Change Address");

    const QByteArray from = current.address();
    const QByteArray desired = desiredLists.address();
    if (!WriteOnChosenLink(run, ConfigureFrame(run, from, 'E', "7", desired)))
        return;
    AppendStatusLine(run.status(), "Address " + from + " changed to " + desired);

    run.context.clock.sleep(PauseBeforeQueryMs);
    if (run.context.globals.gCancelFlag) {
        run.context.globals.gCancelFlag = false;
        AppendStatusLine(run.status(), "Change Address Command Canceled");
        return;
    }

    run.address = desired;
    const std::optional<ConfigureReply> reply = ReadOnChosenLink(run, ConfigureFrame(run, desired, 'F', "-"));
    if (!reply)
        return;
    run.reply = reply->text;
    reportStatus(run, desired, *reply);
    AppendStatusLine(run.status(), "Done");
}

} // namespace

AddressStatusReply JudgeAddressStatusReply(const QByteArray &reply, bool failed)
{
    AddressStatusReply judged;
    if (reply.isEmpty() && !failed) {
        judged.verdict = AddressStatusVerdict::Empty;
        return judged;
    }
    if (failed || reply.contains("error")) {
        judged.verdict = AddressStatusVerdict::Failure;
        return judged;
    }
    const qsizetype recordAt = reply.indexOf("E-");
    if (recordAt < 0 || !reply.contains('\x04')) {
        judged.verdict = AddressStatusVerdict::Unrecognizable;
        return judged;
    }
    judged.verdict = AddressStatusVerdict::Record;
    const QByteArray record = reply.mid(recordAt + 2);
    judged.record = {record.mid(0, 1), record.mid(1, 2), record.mid(3, 1)};
    return judged;
}

QByteArray AddressStatusSentence(const AddressStatusRecord &record)
{
    return "The " + SignTypeName(record.typeCode) + " at address " + record.address + " has "
           + DecodeSerialErrors(record.status) + "\r\n";
}

void ChangeAddress(ConfigureRun &run)
{
    GuardedCommand(run, QStringLiteral("ChangeAddress"), "Error occurred while sending Change Address command.",
                   [&] { changeAddress(run); });
}

} // namespace diagnostics
