#pragma once

#include <QString>

#include <netinet/in.h>
#include <sys/socket.h>

namespace platform {

// A socket address the size of an IPv6 one: IPv4 or IPv6, or (all zero) no address at all.
class SocketAddress {
public:
    SocketAddress() = default;

    // The "any" address of a family (0.0.0.0 or ::), port 0.
    static SocketAddress any(int family);

    int family() const { return m_raw.sa.sa_family; }
    bool isIPv4() const { return family() == AF_INET; }
    bool isIPv6() const { return family() == AF_INET6; }
    bool isAny() const;
    bool isLoopback() const;

    sockaddr *data() { return &m_raw.sa; }
    const sockaddr *data() const { return &m_raw.sa; }
    // The length the system expects for the family: 16 for IPv4, 28 for IPv6, 0 otherwise.
    socklen_t length() const;
    static constexpr socklen_t capacity() { return sizeof(sockaddr_in6); }

    // The four address bytes of an IPv4 address, the first octet lowest.
    quint32 ipv4Bytes() const;

    // Copies a system address (an unknown family leaves the all-zero record).
    static SocketAddress fromSystem(const sockaddr *address, socklen_t length);

private:
    union {
        sockaddr sa;
        sockaddr_in in4;
        sockaddr_in6 in6;
    } m_raw{};
};

// A literal IPv6 address, else a literal IPv4 address; false when the text is neither.
bool ParseAddressText(const QString &text, SocketAddress &record);

// All addresses of a name: the last IPv4 address of the list, else the last IPv6 one.
// When the list has neither or the look-up fails, the record is IPv4 0.0.0.0 port 0, the
// result false and *error (when given) the socket error number of the failure.
bool ResolveHostName(const QString &name, SocketAddress &record, qint32 *error = nullptr);

// The address as text, with ":port" behind it when the port is not 0 (an IPv6 address then
// in brackets); "?" for a record of no known family.
QString AddressText(const SocketAddress &record);

// The port in host byte order; -1 for a record of no known family.
qint32 AddressPort(const SocketAddress &record);

// Stores the port; false for a record of no known family.
bool SetAddressPort(SocketAddress &record, qint32 port);

} // namespace platform
