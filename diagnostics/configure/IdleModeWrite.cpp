#include "diagnostics/configure/IdleModeWrite.h"

#include "diagnostics/configure/ChosenEntryDigit.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/WriteVerifyCycle.h"

namespace diagnostics {

namespace {

constexpr char kIdleMode[] = "UI";
constexpr int kPauseMs = 1000;

// What the sign's digit means: "0" on, any other digit off; nothing for another character.
QByteArray idleModeText(char reported)
{
    if (reported == '0')
        return "on (0)";
    if (reported >= '1' && reported <= '9')
        return "off (1)";
    return {};
}

} // namespace

void SetIdleMode(ConfigureRun &run, qint16 index)
{
    WriteVerifySettings settings;
    settings.routine = QStringLiteral("SetIdleMode");
    settings.title = "Set Idle Mode";
    settings.errorPhrase = "Error occurred while sending Set Idle Mode command.";
    settings.cancelText = "Set Idle Mode Canceled";
    settings.writeLabel = kIdleMode;
    settings.readLabel = kIdleMode;
    settings.replyPrefix = QByteArray("E") + kIdleMode;
    settings.replyLength = 10;

    settings.cancelTextAfterPause = "Set Idle Mode Command Canceled";
    settings.pauseMs = kPauseMs;
    settings.prepare = [&run, index](WriteVerifySettings &s) {
        if (!PrepareChosenEntryDigit(run, s, ControlName("cboIdleModeOn", index), 2,
                                     QStringLiteral("Please select whether the idle mode should be on or off."),
                                     "idle mode"))
            return false;
        const QString w5 = ControlName("chkEthernetW5");
        if (run.controls.isChecked(w5)) {
            run.refuse(QStringLiteral("Idle Mode can not be set while \"Use W5 Ethernet Commands\" is ticked: "
                                      "on those signs \"UI\" is the IP address register."),
                       w5);
            return false;
        }
        return true;
    };
    settings.report = [](const WriteVerifySettings &s, const QByteArray &fromPrefix) {
        const QByteArray reported = fromPrefix.mid(3, 1);
        if (reported == s.writeData)
            return "Idle Mode is set to " + s.shownValue;
        return "Idle Mode is set to " + idleModeText(reported.at(0)) + ", but should have been set to " + s.shownValue;
    };
    RunWriteVerifyCycle(run, settings);
}

} // namespace diagnostics
