#include "diagnostics/link/IcmpEcho.h"

namespace diagnostics {

namespace {

constexpr quint8 EchoReplyV4 = 0;
constexpr quint8 EchoRequestV4 = 8;
constexpr quint8 EchoRequestV6 = 128;
constexpr quint8 EchoReplyV6 = 129;
constexpr quint8 ProtocolIcmp = 1;
constexpr quint8 NextHeaderIcmpV6 = 58;
constexpr qsizetype IcmpHeaderSize = 8;
constexpr qsizetype IPv4HeaderMinimum = 20;
constexpr qsizetype IPv6HeaderSize = 40;

quint8 byteAt(QByteArrayView bytes, qsizetype i)
{
    return quint8(bytes[i]);
}

quint16 wordAt(QByteArrayView bytes, qsizetype i)
{
    return quint16(byteAt(bytes, i) << 8 | byteAt(bytes, i + 1));
}

void appendWord(QByteArray &bytes, quint16 word)
{
    bytes.append(char(word >> 8));
    bytes.append(char(word & 0xFF));
}

// The ICMP message behind an IPv4 header that carries ICMP; none when there is no whole header.
std::optional<QByteArrayView> behindIPv4Header(QByteArrayView packet)
{
    if (packet.size() < IPv4HeaderMinimum || byteAt(packet, 0) >> 4 != 4)
        return std::nullopt;
    const qsizetype headerSize = (byteAt(packet, 0) & 0x0F) * 4;
    if (headerSize < IPv4HeaderMinimum || headerSize > packet.size() || byteAt(packet, 9) != ProtocolIcmp)
        return std::nullopt;
    return packet.sliced(headerSize);
}

// The ICMPv6 message behind an IPv6 header without extension headers.
std::optional<QByteArrayView> behindIPv6Header(QByteArrayView packet)
{
    if (packet.size() < IPv6HeaderSize || byteAt(packet, 0) >> 4 != 6 || byteAt(packet, 6) != NextHeaderIcmpV6)
        return std::nullopt;
    return packet.sliced(IPv6HeaderSize);
}

qint32 statusOfIPv4Error(quint8 type, quint8 code, bool &known)
{
    known = true;
    switch (type) {
    case 3: // destination unreachable
        switch (code) {
        case 0:  // net
        case 6:  // net unknown
        case 9:  // net administratively prohibited
        case 11: // net for this type of service
            return IpStatus::DestinationNetUnreachable;
        case 2:
            return IpStatus::DestinationProtUnreachable;
        case 3:
            return IpStatus::DestinationPortUnreachable;
        case 4: // fragmentation needed but not allowed
            return IpStatus::PacketTooBig;
        case 5: // source route failed
            return IpStatus::BadRoute;
        default: // the host kinds: unreachable, unknown, isolated, prohibited, precedence
            return IpStatus::DestinationHostUnreachable;
        }
    case 4:
        return IpStatus::SourceQuench;
    case 11: // time exceeded: in transit, or while reassembling
        return code == 0 ? IpStatus::TtlExpiredTransit : IpStatus::TtlExpiredReassembly;
    case 12:
        return IpStatus::ParameterProblem;
    default:
        known = false;
        return 0;
    }
}

qint32 statusOfIPv6Error(quint8 type, quint8 code, bool &known)
{
    known = true;
    switch (type) {
    case 1: // destination unreachable
        switch (code) {
        case 0: // no route
            return IpStatus::DestinationNetUnreachable;
        case 1: // administratively prohibited
        case 5: // source address failed policy
        case 6: // reject route
            return IpStatus::DestinationProtUnreachable;
        case 2:
            return IpStatus::DestinationScopeMismatch;
        case 3:
            return IpStatus::DestinationHostUnreachable;
        case 4:
            return IpStatus::DestinationPortUnreachable;
        default:
            return IpStatus::DestinationUnreachable;
        }
    case 2:
        return IpStatus::PacketTooBig;
    case 3: // time exceeded: hop limit, or reassembly
        return code == 0 ? IpStatus::TtlExpiredTransit : IpStatus::TtlExpiredReassembly;
    case 4:
        return IpStatus::ParameterProblem;
    default:
        known = false;
        return 0;
    }
}

} // namespace

quint16 InternetChecksum(QByteArrayView bytes)
{
    quint32 sum = 0;
    const qsizetype even = bytes.size() & ~qsizetype(1);
    for (qsizetype i = 0; i < even; i += 2)
        sum += wordAt(bytes, i);
    if (even < bytes.size())
        sum += quint32(byteAt(bytes, even)) << 8;
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return quint16(~sum & 0xFFFF);
}

QByteArray BuildEchoRequest(IcmpVersion version, quint16 identifier, quint16 sequence, QByteArrayView data)
{
    QByteArray message;
    message.reserve(IcmpHeaderSize + data.size());
    message.append(char(version == IcmpVersion::V4 ? EchoRequestV4 : EchoRequestV6));
    message.append('\0');
    appendWord(message, 0);
    appendWord(message, identifier);
    appendWord(message, sequence);
    message.append(data);
    if (version == IcmpVersion::V4) {
        const quint16 checksum = InternetChecksum(message);
        message[2] = char(checksum >> 8);
        message[3] = char(checksum & 0xFF);
    }
    return message;
}

std::optional<IcmpAnswer> AnswerAboutRequest(IcmpVersion version, QByteArrayView request, qint32 status)
{
    const quint8 requestType = version == IcmpVersion::V4 ? EchoRequestV4 : EchoRequestV6;
    if (request.size() < IcmpHeaderSize || byteAt(request, 0) != requestType)
        return std::nullopt;
    IcmpAnswer answer;
    answer.identifier = wordAt(request, 4);
    answer.sequence = wordAt(request, 6);
    answer.status = status;
    return answer;
}

std::optional<qint32> StatusOfIcmpError(IcmpVersion version, quint8 type, quint8 code)
{
    bool known = false;
    const qint32 status = version == IcmpVersion::V4 ? statusOfIPv4Error(type, code, known)
                                                     : statusOfIPv6Error(type, code, known);
    if (!known)
        return std::nullopt;
    return status;
}

std::optional<IcmpAnswer> ParseIcmpAnswer(IcmpVersion version, QByteArrayView datagram, bool withIpHeader)
{
    QByteArrayView message = datagram;
    if (withIpHeader) {
        const auto behind = version == IcmpVersion::V4 ? behindIPv4Header(datagram) : behindIPv6Header(datagram);
        if (!behind)
            return std::nullopt;
        message = *behind;
    }
    if (message.size() < IcmpHeaderSize)
        return std::nullopt;
    // What a raw IPv4 socket hands over has not been checked by the system.
    if (version == IcmpVersion::V4 && withIpHeader && InternetChecksum(message) != 0)
        return std::nullopt;

    const quint8 type = byteAt(message, 0);
    const quint8 code = byteAt(message, 1);
    if (type == (version == IcmpVersion::V4 ? EchoReplyV4 : EchoReplyV6)) {
        IcmpAnswer answer;
        answer.identifier = wordAt(message, 4);
        answer.sequence = wordAt(message, 6);
        answer.data = message.sliced(IcmpHeaderSize).toByteArray();
        return answer;
    }

    const std::optional<qint32> status = StatusOfIcmpError(version, type, code);
    if (!status)
        return std::nullopt;
    const QByteArrayView quoted = message.sliced(IcmpHeaderSize);
    const auto request = version == IcmpVersion::V4 ? behindIPv4Header(quoted) : behindIPv6Header(quoted);
    if (!request)
        return std::nullopt;
    return AnswerAboutRequest(version, *request, *status);
}

} // namespace diagnostics
