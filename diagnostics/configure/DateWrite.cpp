#include "diagnostics/configure/DateWrite.h"

#include "diagnostics/configure/ClockValueInput.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/WriteVerifyCycle.h"
#include "diagnostics/link/FunctionsDecoders.h"

#include "protocol/SpecialFunctionLabel.h"

namespace diagnostics {

namespace {

namespace label = protocol::SpecialFunctionLabel;

} // namespace

void SetDate(ConfigureRun &run)
{
    WriteVerifySettings settings;
    settings.routine = QStringLiteral("SetDate");
    settings.title = "Set Date";
    settings.errorPhrase = "Error occurred while sending Set Date command.";
    settings.cancelText = "Set Date Command Canceled";
    settings.writeLabel = label::Date;
    settings.readLabel = label::Date;
    settings.replyPrefix = QByteArray("E") + label::Date;
    settings.replyLength = 14;

    settings.prepare = [&run](WriteVerifySettings &s) {
        const std::optional<QByteArray> value =
            ChosenClockValue(run, "optCurrentDate", u"MMddyy", "txtOtherDate", ReadTypedDate);
        if (!value)
            return false;
        s.writeData = *value;
        s.shownValue = s.writeData.mid(0, 2) + '-' + s.writeData.mid(2, 2) + '-' + s.writeData.mid(4, 2);
        s.broadcastLine = "All signs date set to " + s.shownValue;
        s.addressLineTail = " date set to " + s.shownValue;
        return true;
    };
    settings.report = [](const WriteVerifySettings &, const QByteArray &fromPrefix) {
        return DecodeDate(fromPrefix.left(8));
    };
    RunWriteVerifyCycle(run, settings);
}

} // namespace diagnostics
