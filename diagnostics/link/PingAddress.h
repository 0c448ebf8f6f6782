#pragma once

#include "diagnostics/link/IcmpEcho.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <sys/socket.h>

namespace diagnostics {

// The destination of a ping: an IPv4 or IPv6 address, without a port. The empty record is
// IPv4 0.0.0.0.
struct PingAddress {
    int family = AF_INET; // AF_INET or AF_INET6
    std::array<quint8, 16> bytes{}; // the address in network order; IPv4 uses the first four
    quint32 scopeId = 0; // the interface of an IPv6 link-local address

    IcmpVersion version() const { return family == AF_INET6 ? IcmpVersion::V6 : IcmpVersion::V4; }
    bool operator==(const PingAddress &) const = default;

    static PingAddress ipv4(quint8 a, quint8 b, quint8 c, quint8 d);

    // The system's socket address of it (port 0); returns its length.
    socklen_t toSystem(sockaddr_storage &address) const;
    // A system socket address of either family; false (and the empty record) for any other.
    static bool fromSystem(const sockaddr *address, socklen_t length, PingAddress &record);
};

// An address written as numbers: as IPv6 text first, then as IPv4 text. No name is looked up.
bool ParsePingAddress(const QString &text, PingAddress &address);

// The address as text: dotted for IPv4, the usual colon form for IPv6 ("%" and the interface
// number behind a scoped one).
QByteArray AddressToText(const PingAddress &address);

} // namespace diagnostics
