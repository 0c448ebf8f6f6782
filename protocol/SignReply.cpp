#include "protocol/SignReply.h"

#include "protocol/ControlBytes.h"
#include "protocol/SpecialFunctionLabel.h"

namespace protocol {

SignReply findSignReply(QByteArrayView received, QByteArrayView label)
{
    SignReply reply;
    const QByteArray prefix = QByteArray(1, 'E') + label.toByteArray();
    const qsizetype at = received.indexOf(prefix);
    if (at < 0)
        return reply;
    reply.found = true;
    reply.position = at;

    const qsizetype dataStart = at + prefix.size();
    qsizetype dataEnd = dataStart;
    while (dataEnd < received.size() && received[dataEnd] != ETX && received[dataEnd] != EOT)
        ++dataEnd;
    reply.data = received.sliced(dataStart, dataEnd - dataStart).toByteArray();
    reply.checksummed = dataEnd < received.size() && received[dataEnd] == ETX;
    reply.complete = received.indexOf(EOT, dataEnd) >= 0;
    return reply;
}

std::optional<ErrorStatusByte> ErrorStatusByte::fromReply(QByteArrayView received)
{
    const SignReply reply = findSignReply(received, SpecialFunctionLabel::ErrorStatus);
    if (reply.data.isEmpty())
        return std::nullopt;
    return ErrorStatusByte(static_cast<quint8>(reply.data.front()));
}

} // namespace protocol
