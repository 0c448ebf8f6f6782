#include "diagnostics/read/ClockReads.h"

#include "diagnostics/link/FunctionsDecoders.h"

#include "protocol/SpecialFunctionLabel.h"

#include "platform/RunTime.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

using platform::Mid;
namespace label = protocol::SpecialFunctionLabel;

namespace {

qsizetype prefixIn(const QByteArray &reply, QByteArrayView prefix)
{
    const qsizetype at = platform::InStr(reply, prefix);
    if (at == 0)
        platform::raise(platform::RunTimeError::InvalidArgument);
    return at;
}

ReadRow clockRow(const char *heading, const char *label, qsizetype dataLength, ReplyDecoder decoder,
                 const char *routineName, const char *commandName)
{
    return ReadRow{
        .heading = heading,
        .command = QByteArray("F") + label,
        .reply = {.prefix = QByteArray("E") + label, .lengths = {2 + dataLength + 6}},
        .decoder = std::move(decoder),
        .routineName = QString::fromLatin1(routineName),
        .commandName = commandName,
    };
}

} // namespace

QByteArray DecodeDateReply(const QByteArray &reply)
{
    return DecodeDate(Mid(reply, prefixIn(reply, "E;"), 8));
}

QByteArray DecodeTimeReply(const QByteArray &reply)
{
    return "Time is " + DecodeTimeOfDay(Mid(reply, prefixIn(reply, "E ") + 2, 4)) + "\r\n";
}

QByteArray DecodeTimeFormatReply(const QByteArray &reply)
{
    return "Time Format is " + DecodeTimeFormat(Mid(reply, prefixIn(reply, "E'") + 2, 1)) + "\r\n";
}

QByteArray DecodeDimTimesReply(const QByteArray &reply)
{
    return DecodeDimTimes(Mid(reply, prefixIn(reply, "E/")));
}

const ReadRow &SendDateRow()
{
    static const ReadRow row = clockRow("Read Date", label::Date, 6, DecodeDateReply, "SendDate", "Date");
    return row;
}

const ReadRow &SendTimeRow()
{
    static const ReadRow row = clockRow("Read Time", label::TimeOfDay, 4, DecodeTimeReply, "SendTime", "Time");
    return row;
}

const ReadRow &ReadTimeFormatRow()
{
    static const ReadRow row =
        clockRow("Read Time Format", label::TimeFormat, 1, DecodeTimeFormatReply, "ReadTimeFormat", "Time Format");
    return row;
}

const ReadRow &DimTimeRow()
{
    static const ReadRow row = [] {
        ReadRow dim = clockRow("Read Dim Times", label::DimTimes, 4, DecodeDimTimesReply, "DimTime", "Dim Time");
        dim.lowerCaseFromWithAllAddresses = true;
        return dim;
    }();
    return row;
}

} // namespace diagnostics
