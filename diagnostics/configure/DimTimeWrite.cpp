#include "diagnostics/configure/DimTimeWrite.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/WriteVerifyCycle.h"
#include "diagnostics/link/FunctionsDecoders.h"
#include "diagnostics/link/FunctionsText.h"

#include "protocol/SpecialFunctionLabel.h"

#include <optional>

namespace diagnostics {

namespace {

namespace label = protocol::SpecialFunctionLabel;

constexpr int kTimeEntries = 144; // 12:00 AM to 11:50 PM
constexpr int kAlways = kTimeEntries;
constexpr int kNever = kTimeEntries + 1;

// One list's choice: its code and its text as shown. Nothing when no entry is chosen (the
// list is then refused); cboDimOff offers the times only.
struct DimChoice {
    QByteArray code;
    QByteArray text;
};
std::optional<DimChoice> chosen(ConfigureRun &run, const char *list, int lastEntry, const char *refusal)
{
    const QString name = ControlName(list);
    const int entry = run.controls.chosenEntry(name);
    const QString text = run.controls.text(name);
    if (text.isEmpty() || entry < 0 || entry > lastEntry) {
        run.refuse(QString::fromLatin1(refusal), name);
        return std::nullopt;
    }
    return DimChoice{DimTimeCode(entry), text.toLatin1()};
}

} // namespace

QByteArray DimTimeCode(int entry)
{
    if (entry == kAlways)
        return "FF";
    if (entry == kNever)
        return "FE";
    if (entry < 0 || entry >= kTimeEntries)
        return {};
    return HexPad(qint16(entry), 2, '0');
}

void SetDimTime(ConfigureRun &run)
{
    WriteVerifySettings settings;
    settings.routine = QStringLiteral("SetDimTime");
    settings.title = "Set Dim Time";
    settings.errorPhrase = "Error occurred while sending Set Dim Time command.";
    settings.cancelText = "Set Dim Time Command Canceled";
    settings.writeLabel = label::DimTimes;
    settings.readLabel = label::DimTimes;
    settings.replyPrefix = QByteArray("E") + label::DimTimes;
    settings.replyLength = 12;
    settings.broadcastNote = "Can not read back the Dim Times.";

    settings.prepare = [&run](WriteVerifySettings &s) {
        const std::optional<DimChoice> on = chosen(run, "cboDimOn", kNever, "You must select a Dim On Time.");
        if (!on)
            return false;
        const std::optional<DimChoice> off =
            chosen(run, "cboDimOff", kTimeEntries - 1, "You must select a Dim Off Time.");
        if (!off)
            return false;
        // Nothing ties the two: with "Always" or "Never" the off code goes as chosen.
        s.writeData = on->code + off->code;
        s.broadcastLine = "All signs start dim time set to " + on->text + " and all end dim times set to " + off->text;
        s.addressLineTail = " start dim time set to " + on->text + " and end dim time set to " + off->text;
        return true;
    };
    settings.report = [](const WriteVerifySettings &, const QByteArray &fromPrefix) {
        return DecodeDimTimes(fromPrefix);
    };
    RunWriteVerifyCycle(run, settings);
}

} // namespace diagnostics
