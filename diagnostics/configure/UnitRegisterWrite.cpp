#include "diagnostics/configure/UnitRegisterWrite.h"

#include "diagnostics/actions/AddressListAppend.h"
#include "diagnostics/configure/ConfigureLink.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/configure/SelectedAddressLoop.h"
#include "diagnostics/configure/UnitFrame.h"
#include "diagnostics/configure/UnitRegisterReadBack.h"
#include "diagnostics/configure/UnitRegisterText.h"
#include "diagnostics/configure/UnitRestartWait.h"
#include "diagnostics/configure/UnitRoutineGuard.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultsBox.h"

#include "protocol/SpecialFunctionLabel.h"

#include "platform/Prompter.h"
#include "platform/RunTimeError.h"

#include <optional>

namespace diagnostics {

using platform::Prompter;
namespace label = protocol::SpecialFunctionLabel;

namespace {

const QString Title = QStringLiteral("Diagnostics");

const QString PhotocellNote = QStringLiteral(
    "If you have an Korvella Tintara, Korvella Wexmoor, or Korvella Kelvane sign with a photocell connected, you "
    "will need to set it's address to match your sign.  Click OK to proceed with the address change or click "
    "Cancel to not change your signs address.");

bool photocellFollows(ConfigureRun &run)
{
    return run.context.prompter.message(PhotocellNote, Prompter::Buttons::OkCancel, Prompter::Icon::None, Title)
           == Prompter::Answer::Ok;
}

void offerToAddToTheList(ConfigureRun &run, const QByteArray &newAddress)
{
    if (run.context.prompter.message(QStringLiteral("Would you like to add the new address to the address list?"),
                                     Prompter::Buttons::YesNo, Prompter::Icon::None, Title)
        == Prompter::Answer::Yes)
        AppendToAddressList(run.context, newAddress);
}

void report(ConfigureRun &run, const QByteArray &registerLabel, const QByteArray &address, const QByteArray &data,
            qint16 index)
{
    if (registerLabel == label::SignSize) {
        AppendStatusLine(run.status(), SignSizeReadBack(address, data));
    } else if (registerLabel == label::TestMode) {
        AppendStatusLine(run.status(), TestModeReadBack(address, data));
    } else if (registerLabel == label::SerialAddressRegister) {
        AppendStatusLine(run.status(), SerialAddressReadBack(address, data));
        offerToAddToTheList(run, SerialAddressOf(data));
    } else if (registerLabel == label::OtherOptions) {
        const UnitConfigReadBack options = DecodeUnitConfigReadBack(data, index);
        // The lines before an option that is no digit stay in the box.
        run.status().append("\r\nAddress " + address + " Register Configuration\r\n" + options.text);
        if (!options.complete)
            throw platform::RunTimeError(platform::RunTimeError::TypeMismatch);
        run.status().moveCaretToEnd();
    }
}

void readRegister(ConfigureRun &run, const QByteArray &registerLabel, const QByteArray &address, qint16 index)
{
    run.address = address;
    const std::optional<ConfigureReply> reply = ReadOnChosenLink(run, ConfigureFrame(run, address, 'F', registerLabel));
    if (!reply || UnitRegisterReplyLength(registerLabel) == 0)
        return;
    run.reply = reply->text;
    const UnitRegisterReply judged = JudgeUnitRegisterReply(reply->text, registerLabel);
    switch (judged.verdict) {
    case UnitRegisterVerdict::Empty:
        AppendStatusLine(run.status(), "No response from address " + address);
        return;
    case UnitRegisterVerdict::Unrecognizable:
        AppendUnrecognizable(run.status(), address, reply->text);
        return;
    case UnitRegisterVerdict::Valid:
        report(run, registerLabel, address, judged.data, index);
        return;
    }
}

void registerCommands(ConfigureRun &run, const UnitFrame &frame)
{
    const UnitRegisterWrite write = BuildUnitRegisterWrite(frame);
    if (frame.setSerialAddress && frame.index != 0 && !photocellFollows(run)) {
        AppendStatusLine(run.status(), "Change address canceled");
        return;
    }
    const QByteArray fields = write.command.mid(1); // after the command code "E"

    if (run.context.addresses.allAddresses) {
        if (!WriteOnChosenLink(run, ConfigureFrame(run, "00", 'E', fields)))
            return;
        AppendStatusLine(run.status(), "All units set to: \r\n" + write.summary);
        AppendStatusLine(run.status(), "Can not read back Register Commands from All Addresses");
        return;
    }

    QByteArrayList written;
    if (frame.setSize)
        written.append(label::SignSize);
    if (frame.setRunMode)
        written.append(label::TestMode);
    if (frame.setSerialAddress)
        written.append(label::SerialAddressRegister);
    if (frame.setOptions)
        written.append(label::OtherOptions);

    ForEachSelectedAddress(run, [&](const QByteArray &address) {
        if (!WriteOnChosenLink(run, ConfigureFrame(run, address, 'E', fields)))
            return false;
        AppendStatusLine(run.status(), "Address " + address + "\r\n" + write.summary);
        const QByteArray readFrom = frame.setSerialAddress ? frame.newAddress() : address;
        UnitRestartWait(run, frame.index, RestartWording::Delay);
        for (const QByteArray &registerLabel : written)
            ReadRegisterCommands(run, registerLabel, readFrom, frame.index);
        return true;
    });
}

} // namespace

void RegisterCommands(ConfigureRun &run, qint16 index)
{
    RegisterCommands(run, ReadUnitFrame(run.controls, index));
}

void RegisterCommands(ConfigureRun &run, const UnitFrame &frame)
{
    GuardedUnitRoutine(run, QStringLiteral("RegisterCommands"), "Error occurred while sending Set Unit Register command.",
                       [&] { registerCommands(run, frame); });
}

void ReadRegisterCommands(ConfigureRun &run, const QByteArray &registerLabel, const QByteArray &address, qint16 index)
{
    GuardedUnitRoutine(run, QStringLiteral("ReadRegisterCommands"),
                       "Error occurred while sending Read Unit Register command.",
                       [&] { readRegister(run, registerLabel, address, index); });
}

} // namespace diagnostics
