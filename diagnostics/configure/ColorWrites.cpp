#include "diagnostics/configure/ColorWrites.h"

#include "diagnostics/configure/ChosenEntryDigit.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/WriteVerifyCycle.h"
#include "diagnostics/link/FunctionsDecoders.h"

#include "protocol/SpecialFunctionLabel.h"

namespace diagnostics {

namespace {

namespace label = protocol::SpecialFunctionLabel;

// What the two colour registers' commands differ in.
struct ColorRegister {
    const char *routine;
    QByteArray title;
    const char *list;
    int entryCount;
    const char *refusal;
    QByteArray setting; // as the lines after a write name it
    QByteArray label;
    QByteArray reportHead; // the report, before the decoded text
    QByteArray (*decode)(const QByteArray &code);
};

// An answer is "E" + label, the one character, then ETX, four checksum characters and EOT.
constexpr qsizetype kTrailerLength = 6;
constexpr int kPauseMs = 1000;

void SetColorRegister(ConfigureRun &run, qint16 index, const ColorRegister &color)
{
    WriteVerifySettings settings;
    settings.routine = QString::fromLatin1(color.routine);
    settings.title = color.title;
    settings.errorPhrase = "Error occurred while sending " + color.title + " command.";
    settings.cancelText = color.title + " Command Canceled";
    settings.writeLabel = color.label;
    settings.readLabel = color.label;
    settings.replyPrefix = "E" + color.label;
    settings.replyLength = settings.replyPrefix.size() + 1 + kTrailerLength;
    settings.pauseMs = kPauseMs;

    settings.prepare = [&run, index, &color](WriteVerifySettings &s) {
        return PrepareChosenEntryDigit(run, s, ControlName(color.list, index), color.entryCount,
                                       QString::fromLatin1(color.refusal), color.setting);
    };
    settings.report = [&color](const WriteVerifySettings &s, const QByteArray &fromPrefix) {
        const QByteArray reported = fromPrefix.mid(s.replyPrefix.size(), 1);
        QByteArray line = color.reportHead + color.decode(reported);
        if (reported != s.writeData)
            line += ", but should have been set to " + s.shownValue;
        return line;
    };
    RunWriteVerifyCycle(run, settings);
}

} // namespace

void SetColorCorrection(ConfigureRun &run, qint16 index)
{
    static const ColorRegister correction{"SetColorCorrection",
                                          "Set Color Correction",
                                          "cboColorCorrection",
                                          3,
                                          "Please select the color correction setting to use.",
                                          "color correction",
                                          label::ColorCorrection,
                                          "Color correction is set to ",
                                          DecodeColorCorrection};
    SetColorRegister(run, index, correction);
}

void SetColorTable(ConfigureRun &run, qint16 index)
{
    static const ColorRegister table{"SetColorTable",
                                     "Set Color Table",
                                     "cboColorTable",
                                     4,
                                     "Please select the color table setting to use.",
                                     "color table",
                                     label::ColorTable,
                                     "Color table is set to ",
                                     DecodeColorTable};
    SetColorRegister(run, index, table);
}

} // namespace diagnostics
