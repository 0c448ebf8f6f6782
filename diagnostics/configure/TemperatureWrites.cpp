#include "diagnostics/configure/TemperatureWrites.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/TemperatureEntry.h"
#include "diagnostics/configure/TemperatureReadBack.h"
#include "diagnostics/configure/WriteVerifyCycle.h"

namespace diagnostics {

namespace {

constexpr char kTemperature[] = "T";

// "ET", four characters of temperature, ETX, four checksum characters and EOT.
constexpr qsizetype kTemperatureRecordLength = 12;
// "ET", two characters of offset, ETX, four checksum characters and EOT.
constexpr qsizetype kOffsetRecordLength = 10;

constexpr int kLowestOffset = -9;
constexpr int kOffsetCount = 19;

// What both writes share.
WriteVerifySettings temperatureSettings()
{
    WriteVerifySettings settings;
    settings.cancelText = "Temerature Offset Command Canceled";
    settings.writeLabel = kTemperature;
    settings.readLabel = kTemperature;
    settings.replyPrefix = QByteArray("E") + kTemperature;
    settings.replyLength = kTemperatureRecordLength;
    settings.stopAfterPause = false;
    settings.report = [](const WriteVerifySettings &, const QByteArray &fromPrefix) {
        return TemperatureReport(fromPrefix);
    };
    return settings;
}

// The value written, shown as it is written, in the lines after the writes that name it as
// `setting`.
void showWrittenValue(WriteVerifySettings &settings, const QByteArray &setting, const QByteArray &value)
{
    settings.writeData = value;
    settings.shownValue = value;
    settings.broadcastLine = "All signs " + setting + " set to " + value + " degrees.";
    settings.addressLineTail = ' ' + setting + " set to " + value + " degrees.";
}

} // namespace

void SetTempOffset(ConfigureRun &run, qint16 index)
{
    WriteVerifySettings settings = temperatureSettings();
    settings.routine = QStringLiteral("SetTempOffset");
    settings.title = "Set Temperature Offset";
    settings.errorPhrase = "Error occurred while sending Set Temp Offset command.";
    settings.pauseMs = 1000;
    settings.reportOtherLength = [](const WriteVerifySettings &, const QByteArray &fromPrefix) {
        return TemperatureOffsetReport(fromPrefix);
    };
    settings.otherReplyLength = kOffsetRecordLength;
    settings.prepare = [&run, index](WriteVerifySettings &s) {
        const QString list = ControlName("cboSetTempOffset", index);
        const int entry = run.controls.chosenEntry(list);
        if (run.controls.text(list).isEmpty() || entry < 0 || entry >= kOffsetCount) {
            run.refuse(QStringLiteral("Please select the temperature offset to set the sign to."), list);
            return false;
        }
        // The entries are the offsets in order; the number is what the entry shows.
        showWrittenValue(s, "temperature offset", QByteArray::number(kLowestOffset + entry));
        return true;
    };
    RunWriteVerifyCycle(run, settings);
}

void HelioxTempOffset(ConfigureRun &run, qint16 index)
{
    WriteVerifySettings settings = temperatureSettings();
    settings.routine = QStringLiteral("HelioxTempOffset");
    settings.title = "Set Temperature";
    settings.errorPhrase = "Error occurred while sending Heliox Temp Offset command.";
    settings.prepare = [&run, index](WriteVerifySettings &s) {
        const QString box = ControlName("txtTemp", index);
        const QString typed = run.controls.text(box);
        if (typed.isEmpty()) {
            run.refuse(QStringLiteral("You have not entered a Temperature."), box);
            return false;
        }
        // Only a sign and digits go out: anything else (an EOT pasted in would end the frame)
        // is refused here, whatever the box let in.
        const std::optional<QByteArray> temperature = NormalizeTemperature(typed);
        if (!temperature) {
            run.refuse(QStringLiteral("The value in the Heliox temperature text box is not valid.  Please enter a "
                                      "valid temperature in the format of +075."),
                       box);
            return false;
        }
        showWrittenValue(s, "temperature", *temperature);
        return true;
    };
    RunWriteVerifyCycle(run, settings);
}

} // namespace diagnostics
