#include "diagnostics/configure/DimLevelWrite.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/WriteVerifyCycle.h"
#include "diagnostics/link/FunctionsDecoders.h"

#include "protocol/SpecialFunctionLabel.h"

#include <iterator>

namespace diagnostics {

namespace {

namespace label = protocol::SpecialFunctionLabel;

constexpr const char *kLevelCodes[] = {"12", "25", "37", "50", "62", "75", "87", "99"};
constexpr int kLevelCount = int(std::size(kLevelCodes));

// "E@", eleven characters of the register, ETX, four checksum characters and EOT.
constexpr qsizetype kDimmingRecordLength = 19;

ControllerFamilyKey familyOfTab(qint16 index)
{
    switch (index) {
    case 0: return "4410";
    case 1: return "4420";
    case 2: return "4415";
    default: return {};
    }
}

} // namespace

QByteArray DimLevelCode(int entry, bool photocellEnabled)
{
    if (entry < 0 || entry >= kLevelCount)
        return {};
    return (photocellEnabled ? "1" : "0") + QByteArray(kLevelCodes[entry]);
}

void SetDimLevel(ConfigureRun &run, qint16 index)
{
    WriteVerifySettings settings;
    settings.routine = QStringLiteral("SetDimLevel");
    settings.title = "Set Dim Level";
    settings.errorPhrase = "Error occurred while sending Set Dim Level command.";
    settings.cancelText = "Set Dim Level Command Canceled";
    settings.writeLabel = label::DimmingRegister;
    settings.readLabel = label::DimmingRegister;
    settings.replyPrefix = QByteArray("E") + label::DimmingRegister;
    settings.replyLength = kDimmingRecordLength;
    settings.broadcastNote = "Can not read back the Dimming Level.";
    // Stop is looked at before each address only: a write is always read back.
    settings.stopAfterPause = false;

    settings.prepare = [&run, index](WriteVerifySettings &s) {
        const QString list = ControlName("cboBrightnessLevel", index);
        const QString text = run.controls.text(list);
        const QByteArray data =
            DimLevelCode(run.controls.chosenEntry(list), run.controls.isChecked(ControlName("chkLightSensorOn", index)));
        if (text.isEmpty() || data.isEmpty()) {
            run.refuse(QStringLiteral("Please select the brightness level to set the sign to."), list);
            return false;
        }
        s.writeData = data;
        s.shownValue = text.toLatin1();
        s.broadcastLine = "All signs dim level set to " + s.shownValue;
        s.addressLineTail = " dim level set to " + s.shownValue;
        return true;
    };
    settings.report = [family = familyOfTab(index)](const WriteVerifySettings &, const QByteArray &fromPrefix) {
        return DecodeDimmingRegister(fromPrefix, family);
    };
    RunWriteVerifyCycle(run, settings);
}

} // namespace diagnostics
