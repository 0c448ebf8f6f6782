#include "diagnostics/read/MemoryStatusReads.h"
#include "diagnostics/read/ReadReportCycle.h"
#include "diagnostics/read/SingleRead.h"

#include "diagnostics/link/FunctionsDecoders.h"
#include "diagnostics/link/FunctionsText.h"

#include "protocol/SpecialFunctionLabel.h"

#include "platform/RunTime.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

using platform::InStr;
using platform::Mid;

namespace {

// The 1-based place of the first `prefix` in the reply; a reply without it cannot be read.
qsizetype prefixIn(const QByteArray &reply, QByteArrayView prefix)
{
    const qsizetype at = InStr(reply, prefix);
    if (at == 0)
        platform::raise(platform::RunTimeError::InvalidArgument);
    return at;
}

} // namespace

QByteArray DecodeMemoryPoolReply(const QByteArray &reply)
{
    const qsizetype p = prefixIn(reply, "E#");
    const quint32 total = quint32(platform::hexValue(Mid(reply, p + 2, 4)));
    const quint32 free = quint32(platform::hexValue(Mid(reply, p + 7, 4)));
    return "TOTAL memory is " + QByteArray::number(total) + " bytes\r\nFREE memory is " + QByteArray::number(free)
        + " bytes\r\n";
}

QByteArray DecodeSerialErrorStatusReply(const QByteArray &reply)
{
    const qsizetype p = prefixIn(reply, "E*");
    return DecodeSerialErrors(Mid(reply, p + 2, 1)) + "\r\n";
}

QByteArray DecodeMemoryDumpReply(const QByteArray &reply)
{
    return reply + "\r\n\r\ncopy of memory dump with converted unprintable characters:\r\n" + PrintableDump(reply)
        + "\r\n";
}

bool ReadSerialAddress(DiagnosticsContext &context, const QByteArray &address, QByteArray &serialAddress,
                       ResultsBox &results)
{
    const auto reply = SingleRead(context, address, "F7", "E7", results);
    if (!reply)
        return false;
    serialAddress = Mid(reply->text, reply->prefixAt + 2, 2);
    return true;
}

const ReadRow &ReadMemoryRow()
{
    static const ReadRow row{
        .heading = "Read Memory Pool",
        .command = "F#",
        .reply = {.prefix = "E#", .lengths = {17}},
        .decoder = DecodeMemoryPoolReply,
        .routineName = QStringLiteral("ReadMemory"),
        .commandName = "Read Memory",
        .failureLineOnNewLine = true,
    };
    return row;
}

const ReadRow &SerialErrorStatusRow()
{
    static const ReadRow row{
        .heading = "Read Serial Error Status",
        .command = QByteArray("F") + protocol::SpecialFunctionLabel::ErrorStatus,
        .reply = {.prefix = QByteArray("E") + protocol::SpecialFunctionLabel::ErrorStatus, .lengths = {9}},
        .decoder = DecodeSerialErrorStatusReply,
        .routineName = QStringLiteral("SerialErrorStatus"),
        .commandName = "Serial Error Status",
    };
    return row;
}

const ReadRow &MemoryDumpRow()
{
    static const ReadRow row{
        .heading = "Read Memory Dump",
        .command = "F%",
        .reply = {.acceptance = ReplyAcceptance::Any},
        .decoder = DecodeMemoryDumpReply,
        .routineName = QStringLiteral("MemoryDump"),
        .commandName = "Memory Dump",
    };
    return row;
}

const ReadRow &SerialAddressRow()
{
    static const ReadRow row{
        .heading = "Read Serial Address",
        .command = "F7",
        .reply = {.prefix = "E7"},
        .singleTry = true,
        .singleRead =
            [](ReadReportCycle &cycle, const QByteArray &address, QByteArray &result) {
                QByteArray serialAddress;
                if (!ReadSerialAddress(cycle.context(), address, serialAddress, cycle.results()))
                    return false;
                result = "Serial Address is " + serialAddress;
                return true;
            },
    };
    return row;
}

} // namespace diagnostics
