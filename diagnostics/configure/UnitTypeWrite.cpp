#include "diagnostics/configure/UnitTypeWrite.h"

#include "diagnostics/configure/ChosenEntryDigit.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/RebootWait.h"
#include "diagnostics/configure/WriteVerifyCycle.h"
#include "diagnostics/link/FunctionsDecoders.h"

#include "protocol/SpecialFunctionLabel.h"

namespace diagnostics {

namespace {
namespace label = protocol::SpecialFunctionLabel;
}

void SetUnitType(ConfigureRun &run, qint16 index)
{
    WriteVerifySettings settings;
    settings.routine = QStringLiteral("SetUnitType");
    settings.title = "Set Unit Type";
    settings.errorPhrase = "Error occurred while sending Set Unit Type command.";
    settings.cancelText = "Set Unit Type Command Canceled";
    settings.writeLabel = label::UnitType;
    settings.readLabel = label::UnitType;
    settings.replyPrefix = QByteArray("E") + label::UnitType;
    settings.replyLength = 10;

    settings.prepare = [&run, index](WriteVerifySettings &s) {
        return PrepareChosenEntryDigit(run, s, ControlName("cboUnitType", index), 3,
                                       QStringLiteral("Please select the unit type setting to use."), "unit type");
    };
    settings.waitAfterWrite = [](ConfigureRun &r) {
        RebootWait(r, QStringLiteral("Status: delay 20 seconds for sign reboot"), 20, true);
    };
    settings.report = [](const WriteVerifySettings &s, const QByteArray &fromPrefix) {
        const QByteArray reported = fromPrefix.mid(3, 1);
        QByteArray line = "Unit type is set to " + DecodeUnitType(reported);
        if (reported != s.writeData)
            line += ", but should have been set to " + s.shownValue;
        return line;
    };
    RunWriteVerifyCycle(run, settings);
}

} // namespace diagnostics
