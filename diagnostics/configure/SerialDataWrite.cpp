#include "diagnostics/configure/SerialDataWrite.h"

#include "diagnostics/configure/ConfigureLink.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/configure/SelectedAddressLoop.h"
#include "diagnostics/configure/SerialDataCode.h"
#include "diagnostics/configure/UnitFrame.h"
#include "diagnostics/configure/UnitRestartWait.h"
#include "diagnostics/configure/UnitRoutineGuard.h"
#include "diagnostics/configure/WriteVerifyCycle.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsDecoders.h"

#include "protocol/SpecialFunctionLabel.h"

#include "platform/Prompter.h"

#include <optional>

namespace diagnostics {

using platform::Prompter;

namespace {

const QString Title = QStringLiteral("Diagnostics");
const QByteArray kLabel = protocol::SpecialFunctionLabel::SerialData;
const QByteArray kPrefix = 'E' + kLabel;
constexpr qsizetype kReplyLength = 11; // "EU4", the code, ETX, four checksum characters, EOT

bool asked(ConfigureRun &run, const QString &question)
{
    return run.context.prompter.message(question, Prompter::Buttons::YesNo, Prompter::Icon::None, Title)
           == Prompter::Answer::Yes;
}

// After Yes: the program talks to the signs at their new rate and format from the next frame
// on, and starts with them next time.
void offerTheNewSettings(ConfigureRun &run, const UnitFrame &frame, const QString &question)
{
    if (!asked(run, question))
        return;
    const std::optional<SerialLineSettings> settings = SerialLineSettingsOf(frame.serialDataText);
    if (!settings)
        return;
    run.context.globals.gBaudRate = settings->baudRate;
    run.context.globals.gDataFormat = settings->dataFormat;
    settings::WriteCommunication(run.context.settings, settings::key::SerialBaudRate, settings->baudRate);
    settings::WriteCommunication(run.context.settings, settings::key::SerialDataFormat, settings->dataFormat);
}

void judge(ConfigureRun &run, const QByteArray &address, const ConfigureReply &reply)
{
    qsizetype prefixAt = -1;
    switch (JudgeReply(reply.text, reply.failed, kPrefix, kReplyLength, prefixAt)) {
    case ReplyVerdict::Empty:
        AppendStatusLine(run.status(), "No response from address " + address);
        return;
    case ReplyVerdict::Failure:
        AppendStatusLine(run.status(), reply.text);
        return;
    case ReplyVerdict::Valid:
        AppendResponse(run.status(), address,
                       "Serial Data Register is set to " + DecodeBaudCode(reply.text.mid(prefixAt + kPrefix.size(), 2)));
        return;
    case ReplyVerdict::Unrecognizable:
        AppendUnrecognizable(run.status(), address, reply.text);
        return;
    }
}

void serialData(ConfigureRun &run, const UnitFrame &frame)
{
    if (!asked(run, QStringLiteral("If you are communicating through a peripheral device (e.g. modem or wireless "
                                   "transceiver), changing the displays baud rate and data format could cause "
                                   "communication problems.  Do you wish to continue?"))) {
        AppendStatusLine(run.status(), "Set Serial Data Canceled");
        return;
    }
    const QByteArray code = SerialDataCode(frame.serialData, frame.index);
    const QByteArray shown = frame.serialDataText.toLatin1();

    if (run.context.addresses.allAddresses) {
        if (!WriteOnChosenLink(run, ConfigureFrame(run, "00", 'E', kLabel, code)))
            return;
        UnitRestartWait(run, frame.index, RestartWording::Waiting);
        offerTheNewSettings(run, frame,
                            QStringLiteral("Would you like the Diagnostics software to use the baud rate and data "
                                           "format you just configured your displays to?"));
        // The line and its note stand on adjacent lines.
        AppendStatusLine(run.status(), "All Units Serial Data Registers set to " + shown
                                           + "\r\nCan not read back Serial Data register from All Addresses");
        return;
    }

    const bool allWritten = ForEachSelectedAddress(run, [&](const QByteArray &address) {
        if (!WriteOnChosenLink(run, ConfigureFrame(run, address, 'E', kLabel, code)))
            return false;
        AppendStatusLine(run.status(), "Address " + address + " Serial Data set to " + shown);
        return true;
    });
    if (!allWritten)
        return;
    UnitRestartWait(run, frame.index, RestartWording::Waiting);
    offerTheNewSettings(run, frame,
                        QStringLiteral("Would you like the Diagnostics software to use the baud rate and data format "
                                       "you just configured your display to?"));
    ForEachSelectedAddress(run, [&](const QByteArray &address) {
        run.address = address;
        const std::optional<ConfigureReply> reply = ReadOnChosenLink(run, ConfigureFrame(run, address, 'F', kLabel));
        if (!reply)
            return false;
        run.reply = reply->text;
        judge(run, address, *reply);
        return true;
    });
}

} // namespace

void SerialData(ConfigureRun &run, qint16 index)
{
    SerialData(run, ReadUnitFrame(run.controls, index));
}

void SerialData(ConfigureRun &run, const UnitFrame &frame)
{
    GuardedUnitRoutine(run, QStringLiteral("SerialData"),
                       "Error occurred while sending Set Unit Serial Data Register command.",
                       [&] { serialData(run, frame); });
}

} // namespace diagnostics
