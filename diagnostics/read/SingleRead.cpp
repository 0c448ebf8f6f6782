#include "diagnostics/read/SingleRead.h"
#include "diagnostics/read/SendReadCommand.h"

#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/RunTime.h"

namespace diagnostics {

std::optional<SingleReadReply> SingleRead(DiagnosticsContext &context, const QByteArray &address,
                                          const QByteArray &command, const QByteArray &prefix, ResultsBox &results)
{
    QByteArray frame = BuildPacketHeader(context.globals.gSignTypeCode, address) + command + '\x04';
    QByteArray reply;
    if (!SendReadCommand(context, frame, reply, results))
        return std::nullopt;
    const qsizetype prefixAt = platform::InStr(reply, prefix);
    if (prefixAt == 0) {
        results.append(ResultLines::unrecognizable(address, reply));
        return std::nullopt;
    }
    return SingleReadReply{reply, prefixAt};
}

} // namespace diagnostics
