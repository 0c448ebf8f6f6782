#include "diagnostics/link/PingAddress.h"

#include "platform/SocketAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace diagnostics {

PingAddress PingAddress::ipv4(quint8 a, quint8 b, quint8 c, quint8 d)
{
    PingAddress address;
    address.bytes[0] = a;
    address.bytes[1] = b;
    address.bytes[2] = c;
    address.bytes[3] = d;
    return address;
}

socklen_t PingAddress::toSystem(sockaddr_storage &address) const
{
    std::memset(&address, 0, sizeof address);
    if (family == AF_INET6) {
        auto &in6 = reinterpret_cast<sockaddr_in6 &>(address);
        in6.sin6_family = AF_INET6;
        std::memcpy(&in6.sin6_addr, bytes.data(), 16);
        in6.sin6_scope_id = scopeId;
        return sizeof(sockaddr_in6);
    }
    auto &in4 = reinterpret_cast<sockaddr_in &>(address);
    in4.sin_family = AF_INET;
    std::memcpy(&in4.sin_addr, bytes.data(), 4);
    return sizeof(sockaddr_in);
}

bool PingAddress::fromSystem(const sockaddr *address, socklen_t length, PingAddress &record)
{
    record = PingAddress();
    if (!address)
        return false;
    if (address->sa_family == AF_INET && length >= socklen_t(sizeof(sockaddr_in))) {
        sockaddr_in in4;
        std::memcpy(&in4, address, sizeof in4);
        std::memcpy(record.bytes.data(), &in4.sin_addr, 4);
        return true;
    }
    if (address->sa_family == AF_INET6 && length >= socklen_t(sizeof(sockaddr_in6))) {
        sockaddr_in6 in6;
        std::memcpy(&in6, address, sizeof in6);
        record.family = AF_INET6;
        std::memcpy(record.bytes.data(), &in6.sin6_addr, 16);
        record.scopeId = in6.sin6_scope_id;
        return true;
    }
    return false;
}

bool ParsePingAddress(const QString &text, PingAddress &address)
{
    platform::SocketAddress record;
    return platform::ParseAddressText(text, record) && PingAddress::fromSystem(record.data(), record.length(), address);
}

QByteArray AddressToText(const PingAddress &address)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (!::inet_ntop(address.family, address.bytes.data(), text, sizeof text))
        return QByteArrayLiteral("?");
    QByteArray result(text);
    if (address.family == AF_INET6 && address.scopeId != 0)
        result += '%' + QByteArray::number(address.scopeId);
    return result;
}

} // namespace diagnostics
