#include "diagnostics/link/FunctionsDecoders.h"

#include "platform/RunTime.h"
#include "platform/RunTimeError.h"

#include <initializer_list>

namespace diagnostics {

using platform::InStr;
using platform::Left;
using platform::Mid;
using platform::RunTimeError;

namespace {

constexpr char kLineEnd[] = "\r\n";

struct CodeText {
    const char *code;
    const char *text;
};

QByteArray textFor(const QByteArray &code, std::initializer_list<CodeText> table)
{
    for (const CodeText &row : table) {
        if (code == row.code)
            return row.text;
    }
    return QByteArray();
}

void appendLine(QByteArray &out, const QByteArray &line)
{
    out += line;
    out += kLineEnd;
}

// Appends `whenZero` for "0", `whenOne` for "1", and no line for anything else.
void appendFlagLine(QByteArray &out, const QByteArray &flag, const char *whenZero, const char *whenOne)
{
    if (flag == "0")
        appendLine(out, whenZero);
    else if (flag == "1")
        appendLine(out, whenOne);
}

// Hour 0 is 12 AM, 1 to 11 AM, 12 PM, above 12 loses 12 and is PM.
QByteArray clockText(qint64 hour, const QByteArray &minutes)
{
    const char *suffix = " AM";
    if (hour == 0) {
        hour = 12;
    } else if (hour == 12) {
        suffix = " PM";
    } else if (hour > 12) {
        hour -= 12;
        suffix = " PM";
    }
    return QByteArray::number(hour) + ':' + minutes + suffix;
}

// A three-digit percentage field: 100 or more shown whole, below 100 without its first digit.
QByteArray percentText(const QByteArray &field)
{
    return (platform::Val(field) >= 100 ? field : Mid(field, 2, 2)) + '%';
}

struct FamilyDimmingTexts {
    const char *family;
    const char *loadNotDimming;
    const char *loadDimming;
    const char *temperatureNotDimming;
    const char *temperatureDimming;
};

constexpr FamilyDimmingTexts kFamilyDimmingTexts[] = {
    {"4410",
     "Display load is currently not causing dimming",
     "Display load is currently causing dimming",
     "Display temperature is not currently causing dimming - NA for 7100, 7300, 8100",
     "Display temperature is currently causing dimming - NA for 7100, 7300, 8100"},
    {"4420",
     "Display load is currently not causing dimming - NA for 8300",
     "Display load is currently causing dimming - NA for 8300",
     "Display temperature is not currently causing dimming - NA for 8300",
     "Display temperature is currently causing dimming - NA for 8300"},
    {"4415",
     "Display load is currently not causing dimming - NA for Wexmoor/Kelvane",
     "Display load is currently causing dimming - NA for Wexmoor/Kelvane",
     "Display temperature is not currently causing dimming - NA for Wexmoor/Kelvane",
     "Display temperature is currently causing dimming - NA for Wexmoor/Kelvane"},
};

const FamilyDimmingTexts *familyDimmingTexts(const ControllerFamilyKey &family)
{
    for (const FamilyDimmingTexts &texts : kFamilyDimmingTexts) {
        if (family == texts.family)
            return &texts;
    }
    return nullptr;
}

} // namespace

QByteArray DecodeTimeOfDay(const QByteArray &record)
{
    const qint16 hour = platform::toInteger(platform::Val(Mid(record, 1, 2)));
    return clockText(hour, Mid(record, 3, 2));
}

QByteArray DecodeDate(const QByteArray &text)
{
    const qsizetype p = InStr(text, "E;");
    return "Date is " + Mid(text, p + 2, 2) + '/' + Mid(text, p + 4, 2) + '/' + Mid(text, p + 6, 2)
        + kLineEnd;
}

QByteArray DecodeTimeFormat(const QByteArray &letter)
{
    return textFor(letter, {
        {"S", "Standard AM/PM"},
        {"M", "24-hour (military)"},
        {"T", "24-hour (true military)"},
    });
}

QByteArray DecodeDimTimes(const QByteArray &text)
{
    const qsizetype p = InStr(text, "E/");
    const QByteArray on = DecodeRunTimeCode(Mid(text, p + 2, 2));
    const QByteArray off = DecodeRunTimeCode(Mid(text, p + 4, 2));
    for (const char *whole : {"All Day", "Never", "Always"}) {
        if (on == whole || off == whole)
            return "Dimming On: " + QByteArray(whole) + kLineEnd;
    }
    return " Dim on time " + on + "  Dim off time " + off + kLineEnd;
}

QByteArray DecodeRunTimeCode(const QByteArray &code)
{
    const QByteArray field = Left(code, 2);
    if (field == "FD")
        return "All Day";
    if (field == "FE")
        return "Never";
    if (field == "FF")
        return "Always";
    const quint64 slot = platform::hexValue(field);
    const quint64 hour = slot / 6;
    const quint64 minutes = (slot - 6 * hour) * 10;
    return clockText(qint64(hour), (minutes < 10 ? "0" : "") + QByteArray::number(minutes));
}

QByteArray DecodeRunTimeTable(const QByteArray &text)
{
    QByteArray out(kLineEnd);
    const QByteArray countField = Mid(text, 1, 2);
    appendLine(out, "Number of run time entries: " + countField);
    appendLine(out, "Internal Status: " + DecodeStatusCode(Mid(text, 4, 2)));

    const qint16 count = platform::toInteger(platform::Val(countField));
    QByteArray remaining = Mid(text, 7);
    for (qint16 i = 0; i < count; ++i) {
        // The last entry runs to the end of the text; the query status after it stays in
        // `remaining` for the line below.
        QByteArray entry = remaining;
        const qsizetype comma = InStr(remaining, ",");
        if (comma > 0) {
            entry = Left(remaining, comma - 1);
            remaining = Mid(remaining, comma + 1);
        }
        appendLine(out, "File Label: " + Mid(entry, 1, 1));
        appendLine(out, "Start: " + Mid(entry, 4, 2) + '/' + Mid(entry, 2, 2) + '/' + Mid(entry, 6, 4)
                            + " at " + DecodeTimeOfDay(Mid(entry, 10, 4)));
        appendLine(out, "End: " + Mid(entry, 16, 2) + '/' + Mid(entry, 14, 2) + '/' + Mid(entry, 18, 4)
                            + " at " + DecodeTimeOfDay(Mid(entry, 22, 4)));
    }
    appendLine(out, "Query Status: " + DecodeStatusCode(Mid(remaining, InStr(remaining, ";") + 1, 2)));
    return out;
}

QByteArray DecodeStatusCode(const QByteArray &code)
{
    return textFor(code, {
        {"00", "OK - no errors"},
        {"01", "No Room - Out of storage"},
        {"02", "Bad File - file not in configuration, no such file"},
        {"03", "Bad Data - data (time/date) invalid"},
        {"04", "Incomplete - error during transfer of new data"},
        {"05", "Locked - attemped to access a locked file"},
        {"09", "Not Found - attempted to retrieve entries for a file that isn't in the table"},
    });
}

QByteArray DecodeDimmingRegister(const QByteArray &text, const ControllerFamilyKey &family)
{
    const qsizetype p = InStr(text, "E@");
    QByteArray out;
    appendLine(out, "Current Brightness Control Register Setting is " + percentText(Mid(text, p + 2, 3)));
    appendLine(out, "Current Brightness Level " + percentText(Mid(text, p + 5, 3)));

    appendFlagLine(out, Mid(text, p + 8, 1), "Photocell is disabled", "Photocell is enabled");

    // This field is compared as a number, so anything but a digit is a type mismatch.
    const QByteArray photocell = Mid(text, p + 9, 1);
    if (photocell.isEmpty() || photocell.at(0) < '0' || photocell.at(0) > '9')
        platform::raise(RunTimeError::TypeMismatch);
    switch (photocell.at(0)) {
    case '0': appendLine(out, "Photocell is not currently causing dimming"); break;
    case '1': appendLine(out, "Photocell is currently causing dimming"); break;
    case '2': appendLine(out, "Photocell error is currently causing dimming"); break;
    default: appendLine(out, "Photocell may be causing dimming? (" + photocell + ')'); break;
    }

    if (const FamilyDimmingTexts *texts = familyDimmingTexts(family)) {
        appendFlagLine(out, Mid(text, p + 10, 1), texts->loadNotDimming, texts->loadDimming);
        appendFlagLine(out, Mid(text, p + 11, 1), texts->temperatureNotDimming, texts->temperatureDimming);
    }

    appendFlagLine(out, Mid(text, p + 12, 1), "Dimming time command is not currently causing dimming",
                   "Dimming time command is currently causing dimming");
    return out;
}

QByteArray DecodeColorCorrection(const QByteArray &code)
{
    return textFor(code, {
        {"0", "Off"},
        {"1", "RGB"},
        {"2", "Red Gamma (for red or amber)"},
    });
}

QByteArray DecodeColorTable(const QByteArray &code)
{
    return textFor(code, {
        {"0", "44 brightness combo"},
        {"1", "45 brightness combo"},
        {"2", "54 brightness combo"},
        {"3", "55 brightness combo"},
        {"X", "Custom brightness combo"},
    });
}

QByteArray DecodeColorMatrix(const QByteArray &text)
{
    static constexpr const char *kNames[] = {"XR", "YR", "ZR", "XG", "YG", "ZG", "XB", "YB", "ZB"};
    QByteArray out;
    QByteArray remaining = text;
    for (int i = 0; i < 8; ++i) {
        const qsizetype comma = InStr(remaining, ",");
        if (comma == 0)
            platform::raise(RunTimeError::InvalidArgument);
        appendLine(out, kNames[i] + QByteArray(" = ") + Left(remaining, comma - 1));
        remaining = Mid(remaining, comma + 1);
    }
    // The ninth value is cut at its full width, so whatever follows a full table is left out.
    appendLine(out, kNames[8] + QByteArray(" = ") + Left(remaining, 9));
    return out;
}

QByteArray DecodeRunMode(qint16 mode)
{
    switch (mode) {
    case 0: return "Run Normally";
    case 1: return "Production Test Mode";
    case 2: return "Test Pattern";
    case 3: return "Test Match Mode";
    case 4: return "Temperature Test Mode";
    case 5: return "Test Grid";
    case 6: return "Test Cluster";
    default: return "Test " + QByteArray::number(mode);
    }
}

QByteArray DecodeBaudCode(const QByteArray &code)
{
    return textFor(code, {
        {"00", "Autobaud from 38400 (8N1/7E2)"},
        {"01", "1200 (8N1)"},
        {"02", "1200 (7E2)"},
        {"03", "2400 (8N1)"},
        {"04", "2400 (7E2)"},
        {"05", "4800 (8N1)"},
        {"06", "4800 (7E2)"},
        {"07", "9600 (8N1)"},
        {"08", "9600 (7E2)"},
        {"09", "19200 (8N1)"},
        {"0A", "19200 (7E2)"},
        {"0B", "38400 (8N1)"},
        {"0C", "38400 (7E2)"},
    });
}

QByteArray DecodeUnitType(const QByteArray &code)
{
    return textFor(code, {
        {"0", "Master unit"},
        {"1", "Slave unit"},
        {"2", "Secondary Master unit"},
    });
}

QByteArray DecodeSerialErrors(const QByteArray &statusByte)
{
    if (statusByte.isEmpty())
        platform::raise(RunTimeError::InvalidArgument);
    const uchar status = uchar(statusByte.at(0));

    struct ErrorBit {
        uchar mask;
        const char *text;
    };
    static constexpr ErrorBit kErrorBits[] = {
        {0x01, "Parity error (not even parity)"},
        {0x02, "Bit framing error (incorrect baud rate)"},
        {0x04, "Serial timeout (timeout period exceeded)"},
        {0x08, "Insufficient serial buffer space (overflow)"},
        {0x10, "Serial Checksum Error"},
        {0x20, "Illegal Command Code, File Label, illegal read or write Spcial Functions"},
    };
    QByteArray out;
    for (const ErrorBit &bit : kErrorBits) {
        if (status & bit.mask)
            appendLine(out, bit.text);
    }
    if (out.isEmpty() && (status & 0x40))
        return "NO serial error";
    return out;
}

} // namespace diagnostics
