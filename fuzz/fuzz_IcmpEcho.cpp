// Ping's reading of what comes back on its ICMP socket: an echo reply, an error message that
// quotes a request, with or without the IP header a raw socket puts in front, and the request
// a socket error names. An answer never claims more data than the datagram holds, and a
// request built here is never taken for an answer to itself.
#include "fuzz/FuzzInput.h"

#include "diagnostics/link/IcmpEcho.h"

using diagnostics::IcmpVersion;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const quint8 flags = input.byte();
    const IcmpVersion version = flags & 0x01 ? IcmpVersion::V6 : IcmpVersion::V4;
    const bool withIpHeader = flags & 0x02;
    const qint32 status = qint32(input.word());
    const QByteArray datagram = input.rest();

    if (const auto answer = diagnostics::ParseIcmpAnswer(version, datagram, withIpHeader)) {
        check(answer->data.size() + 8 <= datagram.size());
        check(datagram.contains(answer->data));
    }
    if (const auto about = diagnostics::AnswerAboutRequest(version, datagram, status)) {
        check(about->status == status && about->data.isEmpty());
        check(about->identifier == quint16(quint8(datagram[4]) << 8 | quint8(datagram[5])));
    }
    diagnostics::StatusOfIcmpError(version, quint8(flags >> 2), quint8(status));

    // The request Ping would send with these bytes: no answer in itself, its own subject.
    const quint16 identifier = quint16(status);
    const quint16 sequence = quint16(flags << 8 | flags);
    const QByteArray request = diagnostics::BuildEchoRequest(version, identifier, sequence, datagram.left(64));
    check(!diagnostics::ParseIcmpAnswer(version, request, false));
    if (version == IcmpVersion::V4)
        check(diagnostics::InternetChecksum(request) == 0);
    const auto about = diagnostics::AnswerAboutRequest(version, request, status);
    check(about && about->identifier == identifier && about->sequence == sequence);
    return 0;
}
