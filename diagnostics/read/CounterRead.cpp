#include "diagnostics/read/CounterRead.h"

#include "diagnostics/link/FunctionsDecoders.h"
#include "diagnostics/read/ReplyCut.h"

#include "platform/RunTime.h"

namespace diagnostics {

using platform::Mid;

namespace {

constexpr char kIndent[] = "     ";

// The decimal digits a field begins with; none reads as 0.
int leadingDecimal(const QByteArray &field)
{
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

struct ControlBit {
    unsigned bit;
    const char *set;
    const char *clear;
};

// In the order the texts are shown.
constexpr ControlBit kControlBits[] = {
    {0x10, " Count hours = ON, ", " Count hours = OFF, "},
    {0x20, " Count minutes = ON, ", " Count minutes = OFF, "},
    {0x08, " Count days = ON, ", " Count days = OFF, "},
    {0x40, " Increment = ON, ", " Decrement = ON, "},
    {0x80, " Counter = ON, ", " Counter = OFF, "},
    {0x02, " Auto Reload = ON, ", " Auto Reload = OFF, "},
    {0x04, " Count over weekends = ON ", " Count over weekends = OFF "},
};

QByteArray targetLine(int file, bool enabled)
{
    return "          Target File " + QByteArray::number(file) + (enabled ? ": enabled" : ": disabled") + "\r\n";
}

} // namespace

QByteArray DecodeCounterControl(const QByteArray &field)
{
    const quint64 flags = platform::hexValue(Mid(field, 1, 2));
    QByteArray out;
    for (const ControlBit &b : kControlBits)
        out += (flags & b.bit) ? b.set : b.clear;
    return out;
}

QByteArray DecodeTargetFiles(const QByteArray &field)
{
    const QByteArray first = Mid(field, 1, 1);
    const quint64 others = platform::hexValue(Mid(field, 2, 1));
    // Target file 1 has always followed the lowest bit of its character ("1" on, "0" off).
    const bool file1 = !first.isEmpty() && (quint8(first.at(0)) & 1);
    return targetLine(5, others & 1) + targetLine(4, others & 2) + targetLine(3, others & 4)
        + targetLine(2, others & 8) + targetLine(1, file1);
}

QByteArray FormatCounterSetup(const QByteArray &records)
{
    QByteArray out;
    for (int i = 0; i < kCounterCount; ++i) {
        const QByteArray r = Mid(records, i * kCounterRecordLength + 1, kCounterRecordLength);
        out += "Counter " + Mid(r, 1, 1) + ":\r\n";
        out += kIndent + ("Counter Control = " + DecodeCounterControl(Mid(r, 2, 2))) + "\r\n";
        out += kIndent + ("Counter Start Time = " + DecodeRunTimeCode(Mid(r, 4, 2))) + "\r\n";
        out += kIndent + ("Counter Stop Time = " + DecodeRunTimeCode(Mid(r, 6, 2))) + "\r\n";
        out += kIndent + ("Counter Start Value = " + Mid(r, 8, 8)) + "\r\n";
        out += kIndent + ("Counter Change Value = " + Mid(r, 16, 8)) + "\r\n";
        out += kIndent + ("Counter Current Value = " + Mid(r, 24, 8)) + "\r\n";
        out += kIndent + ("Counter Target Value = " + Mid(r, 32, 8)) + "\r\n";
        out += kIndent + QByteArray("Counter Target File: \r\n") + DecodeTargetFiles(Mid(r, 40, 2));
        out += kIndent + ("Counter Change Minutes Syncronization = " + QByteArray::number(leadingDecimal(Mid(r, 42, 2))))
            + "\r\n";
        out += kIndent + ("Counter Change Hours Syncronization = " + QByteArray::number(leadingDecimal(Mid(r, 44, 2))))
            + "\r\n\r\n";
    }
    return out;
}

QByteArray DecodeCounterSetup(const QByteArray &reply)
{
    const ReplyCut cut(reply, kCounterPrefix);
    return FormatCounterSetup(cut.at(3, cut.length()));
}

} // namespace diagnostics
