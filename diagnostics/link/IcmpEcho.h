#pragma once

#include <QByteArray>
#include <optional>

namespace diagnostics {

enum class IcmpVersion { V4, V6 };

// The IP status codes of an echo, by which a ping's outcome
// is told and shown.
namespace IpStatus {
inline constexpr qint32 Success = 0;
inline constexpr qint32 BufferTooSmall = 11001;
inline constexpr qint32 DestinationNetUnreachable = 11002;  // also IPv6 "no route"
inline constexpr qint32 DestinationHostUnreachable = 11003; // also IPv6 "address unreachable"
inline constexpr qint32 DestinationProtUnreachable = 11004; // also IPv6 "prohibited"
inline constexpr qint32 DestinationPortUnreachable = 11005;
inline constexpr qint32 NoResources = 11006;
inline constexpr qint32 PacketTooBig = 11009;
inline constexpr qint32 RequestTimedOut = 11010;
inline constexpr qint32 BadRoute = 11012;
inline constexpr qint32 TtlExpiredTransit = 11013;
inline constexpr qint32 TtlExpiredReassembly = 11014;
inline constexpr qint32 ParameterProblem = 11015;
inline constexpr qint32 SourceQuench = 11016;
inline constexpr qint32 BadDestination = 11018;
inline constexpr qint32 DestinationUnreachable = 11040; // IPv6, a code without a status of its own
inline constexpr qint32 DestinationScopeMismatch = 11045;
inline constexpr qint32 GeneralFailure = 11050;
} // namespace IpStatus

// The Internet checksum: the ones' complement of the ones' complement sum of the 16-bit
// big-endian words, an odd last byte padded with zero. A message that carries its correct
// checksum sums to 0.
quint16 InternetChecksum(QByteArrayView bytes);

// An echo request: type 8 (IPv4) or 128 (IPv6), code 0, identifier, sequence, data.
// The IPv4 checksum is filled in. The ICMPv6 one covers the source address, which only the
// system knows, so it stays 0 and the system fills it in.
QByteArray BuildEchoRequest(IcmpVersion version, quint16 identifier, quint16 sequence, QByteArrayView data);

// What came back about one echo request: that request's identifier and sequence, the IP
// status (Success for an echo reply) and, for a reply, the data it echoed.
struct IcmpAnswer {
    quint16 identifier = 0;
    quint16 sequence = 0;
    qint32 status = IpStatus::Success;
    QByteArray data;
};

// Takes apart a datagram as an ICMP socket delivers it; raw IPv4 sockets deliver it with the
// IP header in front. An echo reply, or an error message that quotes an echo request, is an
// answer; anything else (requests, redirects, other traffic, a truncated or damaged message)
// is none.
std::optional<IcmpAnswer> ParseIcmpAnswer(IcmpVersion version, QByteArrayView datagram, bool withIpHeader);

// An answer the system reported as an error on the socket instead of handing over the ICMP
// message: the status and the request it concerns (ICMP header first). None when the
// request is no echo request.
std::optional<IcmpAnswer> AnswerAboutRequest(IcmpVersion version, QByteArrayView request, qint32 status);

// The status of an ICMP error message by its type and code; none for a type that does not
// tell the fate of a request (redirects, advertisements, ...).
std::optional<qint32> StatusOfIcmpError(IcmpVersion version, quint8 type, quint8 code);

} // namespace diagnostics
