#include "diagnostics/configure/TimeFormatWrite.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/WriteVerifyCycle.h"
#include "diagnostics/link/FunctionsDecoders.h"

namespace diagnostics {

void SetTimeFormat(ConfigureRun &run)
{
    WriteVerifySettings settings;
    settings.routine = QStringLiteral("SetTimeFormat");
    settings.title = "Set Time Format";
    settings.errorPhrase = "Error occurred while sending Set Time Format command.";
    settings.cancelText = "Set Time Format Command Canceled";
    settings.writeLabel = "'";
    settings.readLabel = "'";
    settings.replyPrefix = "E'";
    settings.replyLength = 9;

    settings.prepare = [&run](WriteVerifySettings &s) {
        const QString list = ControlName("cboTimeFormat");
        const int entry = run.controls.chosenEntry(list);
        if (run.controls.text(list).isEmpty() || entry < 0 || entry > 2) {
            run.refuse(QStringLiteral("Please select a time format."), list);
            return false;
        }
        s.writeData = QByteArray(1, "SMT"[entry]);
        s.shownValue = run.controls.text(list).toLatin1();
        s.broadcastLine = "All signs time format set to " + s.shownValue;
        s.addressLineTail = " time format set to " + s.shownValue;
        return true;
    };
    settings.report = [](const WriteVerifySettings &s, const QByteArray &fromPrefix) {
        const QByteArray letter = fromPrefix.mid(2, 1);
        QByteArray line = "Time Format is " + DecodeTimeFormat(letter);
        if (letter != s.writeData)
            line += " - it should have been set to " + s.shownValue;
        return line;
    };
    RunWriteVerifyCycle(run, settings);
}

} // namespace diagnostics
