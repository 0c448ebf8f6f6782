#include "diagnostics/configure/LightSensorWrites.h"

#include "diagnostics/configure/ConfigureLink.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/configure/DigitPairInput.h"
#include "diagnostics/configure/RebootWait.h"
#include "diagnostics/configure/WriteVerifyCycle.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsText.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/read/LightSensorReads.h"
#include "diagnostics/read/SubDeviceRelay.h"

#include "platform/Clock.h"
#include "platform/Prompter.h"

#include <optional>

namespace diagnostics {

using platform::Prompter;

namespace {

const QByteArray kResetInner = "E,";
const QByteArray kAddressWriteInner = "E7";
const QByteArray kAddressReadInner = "F7";
constexpr int kPauseBeforeReadBackMs = 500;

const QString kMatchNote = QStringLiteral(
    "For Korvella Tintara signs, Korvella Wexmoor signs, and Korvella Kelvane signs, you will need to make sure the "
    "photocell and sign address match in order for the photocell to work properly.  Click OK to proceed with the "
    "light sensor address change or Cancel to not change your light sensor address.");

// The frame that has sign `signAddress` relay `inner` to its light sensor at `sensorAddress`.
QByteArray sensorFrame(ConfigureRun &run, const QByteArray &signAddress, const QByteArray &sensorAddress,
                       const QByteArray &inner)
{
    return BuildPacketHeader(run.context.globals.gSignTypeCode, signAddress)
        + RelayCommand(RelayDevice::LightSensor, sensorAddress, inner) + '\x04';
}

struct AddressWrite {
    QByteArray sign;    // S: the sign the sensor hangs behind
    QByteArray current; // P: the sensor's address now
    QByteArray desired; // Q: its address to be
};

std::optional<AddressWrite> acceptedInputs(ConfigureRun &run, qint16 index)
{
    const DigitPair sign = ReadDigitPair(run, "cboSignAdrs1", "cboSignAdrs2", index);
    const DigitPair current = ReadDigitPair(run, "cboLSCurrentDigit1", "cboLSCurrentDigit2", index);
    const DigitPair desired = ReadDigitPair(run, "cboLSDesiredDigit1", "cboLSDesiredDigit2", index);
    // The read-back to "00" would be answered by every sign on the line at once.
    if (!DigitPairComplete(run, sign, QStringLiteral("You must enter a Sign address."))
        || !DigitPairNotEverySign(run, sign, QStringLiteral("The sign address can not be 00: 00 reaches every sign."))
        || !DigitPairComplete(run, current, QStringLiteral("You must enter a Current light sensor address."))
        || !DigitPairComplete(run, desired, QStringLiteral("You must enter a Desired light sensor address.")))
        return std::nullopt;
    return AddressWrite{sign.address(), current.address(), desired.address()};
}

void reportAddress(ConfigureRun &run, const AddressWrite &write, const ConfigureReply &reply)
{
    const ReplyShape &shape = LightSensorAddressRow().reply;
    qsizetype prefixAt = -1;
    switch (JudgeReply(reply.text, reply.failed, shape.prefix, shape.lengths.first(), prefixAt)) {
    case ReplyVerdict::Empty:
        AppendStatusLine(run.status(), "No response from address " + write.desired);
        return;
    case ReplyVerdict::Failure:
        AppendStatusLine(run.status(), reply.text);
        return;
    case ReplyVerdict::Valid: {
        const QByteArray reported = reply.text.mid(prefixAt + shape.prefix.size(), 2);
        QByteArray line = "Response from sign address " + write.sign + ":\r\nLight sensor address " + reported;
        if (reported != write.desired)
            line += " and it should have been set to " + write.desired;
        AppendStatusLine(run.status(), line);
        return;
    }
    case ReplyVerdict::Unrecognizable:
        // Two blanks before "from".
        AppendStatusLine(run.status(), "Unrecognizable response  from sign address " + write.sign
                                           + "\r\nResponse: " + PrintableDump(reply.text));
        return;
    }
}

void setLightSensorAddress(ConfigureRun &run, qint16 index)
{
    const std::optional<AddressWrite> write = acceptedInputs(run, index);
    if (!write)
        return;
    if (run.context.prompter.message(kMatchNote, Prompter::Buttons::OkCancel, Prompter::Icon::None,
                                     QStringLiteral("Diagnostics"))
        != Prompter::Answer::Ok) {
        // Not a status line: nothing goes before it.
        run.status().append("Change light sensor address canceled\r\n");
        run.status().moveCaretToEnd();
        return;
    }
    WriteStatusHeading(run.status(), "Change Light Sensor Address");

    if (!WriteOnChosenLink(run, sensorFrame(run, write->sign, write->current, kAddressWriteInner + write->desired)))
        return;
    AppendStatusLine(run.status(), "Light Sensor Address " + write->current + " changed to " + write->desired);

    run.context.clock.sleep(kPauseBeforeReadBackMs);
    if (run.context.globals.gCancelFlag) {
        run.context.globals.gCancelFlag = false;
        AppendStatusLine(run.status(), "Set Light Sensor Address Canceled");
        return;
    }

    // The sensor is asked under its new address.
    run.address = write->sign;
    const std::optional<ConfigureReply> reply =
        ReadOnChosenLink(run, sensorFrame(run, write->sign, write->desired, kAddressReadInner));
    if (!reply)
        return;
    run.reply = reply->text;
    reportAddress(run, *write, *reply);
    AppendStatusLine(run.status(), "Done");
}

} // namespace

void LightSensorReset(ConfigureRun &run)
{
    WriteVerifySettings settings;
    settings.routine = QStringLiteral("LightSensorReset");
    settings.title = "Light Sensor Reset";
    settings.errorPhrase = "Error occurred while sending Light Sensor Reset command.";
    // The two cancel texts tell where the addresses came from.
    settings.cancelText = run.context.addresses.allAddresses ? "Light Sensor Reset Command Canceled"
                                                             : "Reset Light Sensor Command Canceled";

    // The sensor is expected to carry its sign's address.
    settings.writeCommand = [](const QByteArray &address) {
        return RelayCommand(RelayDevice::LightSensor, address, kResetInner);
    };
    settings.allAddressesOneByOne = true;
    settings.addressLineHead = "Light Sensor Reset sent to address ";

    // Nothing is read back: every sensor is reset, then they all get one restart wait.
    settings.readBack = false;
    settings.afterWrites = [](ConfigureRun &r) {
        RebootWait(r, QStringLiteral("Status: waiting 5 seconds for light sensor reboot"), 5, true);
    };
    settings.closingLine = "No response from this command\r\nDone";
    RunWriteVerifyCycle(run, settings);
}

void SetLightSensorAddress(ConfigureRun &run, qint16 index)
{
    GuardedCommand(run, QStringLiteral("SetLightSensorAddress"),
                   "Error occurred while sending Set Light Sensor Address command.",
                   [&] { setLightSensorAddress(run, index); });
}

} // namespace diagnostics
