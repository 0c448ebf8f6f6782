#include "diagnostics/configure/CustomColorTableWrite.h"

#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/configure/CustomColorTableFile.h"
#include "diagnostics/configure/WriteVerifyCycle.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsDecoders.h"
#include "diagnostics/link/InformationBox.h"

#include "platform/Cp1252.h"
#include "platform/RunTimeError.h"

#include "protocol/SpecialFunctionLabel.h"

namespace diagnostics {

namespace {

namespace label = protocol::SpecialFunctionLabel;

// "ECX", ETX, four checksum characters and EOT: the sign holds no custom table.
constexpr qsizetype kNoTableLength = 9;
// The same around the nine values of nine characters and their eight commas.
constexpr qsizetype kTableLength = kNoTableLength + CustomColorTable::Count * CustomColorTable::BoxLength
                                 + CustomColorTable::Count - 1;
constexpr int kPauseMs = 1000;

bool isCustomColorValue(const QString &value)
{
    if (value.size() != CustomColorTable::BoxLength || value.count(u'.') != 1)
        return false;
    const qsizetype minus = value.indexOf(u'-');
    if (minus > 0 || (minus == 0 && value.indexOf(u'-', 1) >= 0))
        return false;
    for (const QChar c : value) {
        if (c == u',' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString valueBox(int place, qint16 index)
{
    return ControlName(QByteArray("txt").append(CustomColorValueNames[place]).constData(), index);
}

// "XR = <XR>, YR = <YR>, ... ZB = <ZB>".
QByteArray valueList(const QByteArrayList &values)
{
    QByteArrayList named;
    for (int place = 0; place < CustomColorTable::Count; ++place)
        named.append(CustomColorValueNames[place] + QByteArray(" = ") + values[place]);
    return named.join(", ");
}

} // namespace

std::optional<int> ValidateCustomColorTable(const QStringList &values)
{
    for (int place = 0; place < CustomColorTable::Count; ++place) {
        if (!isCustomColorValue(values.value(place)))
            return place;
    }
    return std::nullopt;
}

void SetCustomColorTable(ConfigureRun &run, qint16 index)
{
    WriteVerifySettings settings;
    settings.routine = QStringLiteral("SetCustomColorTable");
    settings.title = "Set Custom Color Table";
    settings.errorPhrase = "Error occurred while sending Set Custom Color Table command.";
    settings.cancelText = "Set Custom Color Table Command Canceled";
    settings.writeLabel = label::CustomColorTable;
    settings.readLabel = label::CustomColorTable;
    settings.replyPrefix = QByteArray("E") + label::CustomColorTable;
    settings.replyLength = kNoTableLength;
    settings.otherReplyLength = kTableLength;
    settings.pauseMs = kPauseMs;

    settings.prepare = [&run, index](WriteVerifySettings &s) {
        QStringList values;
        for (int place = 0; place < CustomColorTable::Count; ++place)
            values.append(run.controls.text(valueBox(place, index)));
        if (values.contains(QString())) {
            ShowInformation(run.context.prompter,
                            QStringLiteral("There are no values associated with the Custom Color Correction table.  "
                                           "Please verify you have a CustomColorTable.ini file and that it has "
                                           "proper values."));
            return false;
        }
        if (const std::optional<int> invalid = ValidateCustomColorTable(values)) {
            run.refuse(QStringLiteral("The %1 value is not valid.  Please check your CustomColorTable.ini file.")
                           .arg(QLatin1StringView(CustomColorValueNames[*invalid])),
                       valueBox(*invalid, index));
            return false;
        }
        QByteArrayList bytes;
        for (const QString &value : values)
            bytes.append(platform::Cp1252::fromUnicode(value));
        s.writeData = bytes.join(',');
        s.shownValue = valueList(bytes);
        s.broadcastLine = "All signs custom color table set to:\r\n" + s.shownValue;
        s.addressLineTail = " custom color table set to:\r\n" + s.shownValue;
        return true;
    };
    settings.report = [](const WriteVerifySettings &, const QByteArray &) {
        return QByteArray("No Custom Color Table");
    };
    settings.reportOtherLength = [&run](const WriteVerifySettings &s, const QByteArray &fromPrefix) {
        try {
            return "Custom Color Table: \r\n" + DecodeColorMatrix(fromPrefix.mid(s.replyPrefix.size()));
        } catch (const platform::RunTimeError &) {
            // The entry's first line is out before the table is taken apart, so a table that
            // cannot be leaves it standing above the error lines.
            AppendStatusLine(run.status(), "Response From Address " + run.address + ":");
            throw;
        }
    };
    RunWriteVerifyCycle(run, settings);
}

} // namespace diagnostics
