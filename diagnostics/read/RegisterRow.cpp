#include "diagnostics/read/RegisterRow.h"

namespace diagnostics {

namespace {

// ETX, four checksum characters and EOT.
constexpr qsizetype kReplyTrailerLength = 6;

} // namespace

ReadRow RegisterRow(const char *heading, const char *label, qsizetype dataLength, ReplyDecoder decoder,
                    const char *routineName, const char *commandName)
{
    const QByteArray prefix = QByteArray("E") + label;
    return ReadRow{
        .heading = heading,
        .command = QByteArray("F") + label,
        .reply = {.prefix = prefix, .lengths = {prefix.size() + dataLength + kReplyTrailerLength}},
        .decoder = std::move(decoder),
        .routineName = QString::fromLatin1(routineName),
        .commandName = commandName,
    };
}

ReplyCut RegisterReplyCut(const QByteArray &reply, const char *label)
{
    return ReplyCut(reply, (QByteArray("E") + label).constData());
}

} // namespace diagnostics
