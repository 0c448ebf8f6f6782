#include "diagnostics/configure/TimeWrite.h"

#include "diagnostics/configure/ClockValueInput.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/WriteVerifyCycle.h"
#include "diagnostics/link/FunctionsDecoders.h"

#include "protocol/SpecialFunctionLabel.h"

namespace diagnostics {

namespace {

namespace label = protocol::SpecialFunctionLabel;

} // namespace

void SetTime(ConfigureRun &run)
{
    WriteVerifySettings settings;
    settings.routine = QStringLiteral("SetTime");
    settings.title = "Set Time";
    settings.errorPhrase = "Error occurred while sending Set Time command.";
    settings.cancelText = "Set Time Command Canceled";
    settings.writeLabel = label::TimeOfDay;
    settings.readLabel = label::TimeOfDay;
    settings.replyPrefix = QByteArray("E") + label::TimeOfDay;
    settings.replyLength = 12;

    settings.prepare = [&run](WriteVerifySettings &s) {
        const std::optional<QByteArray> value =
            ChosenClockValue(run, "optCurrentTime", u"HHmm", "txtOtherTime", ReadTypedTime);
        if (!value)
            return false;
        s.writeData = *value;
        s.shownValue = s.writeData.left(2) + ':' + s.writeData.mid(2, 2);
        s.broadcastLine = "All signs time set to " + s.shownValue;
        s.addressLineTail = " time set to " + s.shownValue;
        return true;
    };
    settings.report = [](const WriteVerifySettings &, const QByteArray &fromPrefix) {
        return "Time is " + DecodeTimeOfDay(fromPrefix.mid(2, 4));
    };
    RunWriteVerifyCycle(run, settings);
}

} // namespace diagnostics
