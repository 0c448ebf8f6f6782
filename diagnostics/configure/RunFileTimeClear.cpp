#include "diagnostics/configure/RunFileTimeClear.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/WriteVerifyCycle.h"
#include "diagnostics/link/FunctionsDecoders.h"

#include "protocol/SpecialFunctionLabel.h"

namespace diagnostics {

namespace {

namespace label = protocol::SpecialFunctionLabel;

// "E:", ETX, four checksum characters and EOT.
constexpr qsizetype kEmptyTableLength = 8;

const QByteArray kPrefix = QByteArray("E") + label::RunTimeTable;

} // namespace

void ClearFileRunTime(ConfigureRun &run)
{
    WriteVerifySettings settings;
    settings.routine = QStringLiteral("ClearFileRunTime");
    settings.title = "Clear File Run Time";
    settings.errorPhrase = "Error occurred while sending Clear File Run Time command.";
    settings.cancelText = "Clear File Run Time Command Canceled";
    settings.writeLabel = label::RunTimeTable;
    settings.writeData = '0' + QByteArray(24, '9');
    settings.broadcastLine = "All signs file run time cleared.";
    settings.addressLineTail = " file run time cleared.";
    settings.pauseMs = 1000;
    settings.stopAfterPause = false;
    settings.readLabel = QByteArray(label::RunTimeTable) + '0';
    settings.replyPrefix = kPrefix;
    settings.replyLength = kEmptyTableLength;
    // Any answer with "E:" and an EOT is the table: the empty one by its length, any other
    // length decoded from after "E:" to the end.
    settings.report = [](const WriteVerifySettings &, const QByteArray &) { return QByteArray("Run File Times: NONE"); };
    settings.reportOtherLength = [](const WriteVerifySettings &, const QByteArray &fromPrefix) {
        return "Run File Times: " + DecodeRunTimeTable(fromPrefix.mid(kPrefix.size()));
    };
    RunWriteVerifyCycle(run, settings);
}

} // namespace diagnostics
