#include "platform/SocketAddress.h"

#include "platform/WinsockErrorNumber.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cstring>

namespace platform {

SocketAddress SocketAddress::any(int family)
{
    SocketAddress record;
    if (family == AF_INET6) {
        record.m_raw.in6.sin6_family = AF_INET6;
        record.m_raw.in6.sin6_addr = in6addr_any;
    } else {
        record.m_raw.in4.sin_family = AF_INET;
        record.m_raw.in4.sin_addr.s_addr = htonl(INADDR_ANY);
    }
    return record;
}

bool SocketAddress::isAny() const
{
    if (isIPv4())
        return m_raw.in4.sin_addr.s_addr == htonl(INADDR_ANY);
    if (isIPv6())
        return IN6_IS_ADDR_UNSPECIFIED(&m_raw.in6.sin6_addr);
    return false;
}

bool SocketAddress::isLoopback() const
{
    if (isIPv4())
        return (ntohl(m_raw.in4.sin_addr.s_addr) >> 24) == 127;
    if (isIPv6()) {
        const in6_addr &a = m_raw.in6.sin6_addr;
        return IN6_IS_ADDR_LOOPBACK(&a) || (IN6_IS_ADDR_V4MAPPED(&a) && a.s6_addr[12] == 127);
    }
    return false;
}

socklen_t SocketAddress::length() const
{
    if (isIPv4())
        return sizeof(sockaddr_in);
    if (isIPv6())
        return sizeof(sockaddr_in6);
    return 0;
}

quint32 SocketAddress::ipv4Bytes() const
{
    const auto *b = reinterpret_cast<const unsigned char *>(&m_raw.in4.sin_addr.s_addr);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

SocketAddress SocketAddress::fromSystem(const sockaddr *address, socklen_t length)
{
    SocketAddress record;
    if (!address)
        return record;
    if (address->sa_family == AF_INET && length >= socklen_t(sizeof(sockaddr_in)))
        std::memcpy(&record.m_raw.in4, address, sizeof(sockaddr_in));
    else if (address->sa_family == AF_INET6 && length >= socklen_t(sizeof(sockaddr_in6)))
        std::memcpy(&record.m_raw.in6, address, sizeof(sockaddr_in6));
    return record;
}

namespace {

bool parseLiteral(const QByteArray &text, int family, SocketAddress &record)
{
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo *list = nullptr;
    if (::getaddrinfo(text.constData(), nullptr, &hints, &list) != 0 || !list)
        return false;
    record = SocketAddress::fromSystem(list->ai_addr, list->ai_addrlen);
    ::freeaddrinfo(list);
    SetAddressPort(record, 0);
    return record.family() == family;
}

} // namespace

bool ParseAddressText(const QString &text, SocketAddress &record)
{
    if (text.isEmpty())
        return false;
    const QByteArray bytes = text.toUtf8();
    if (bytes.contains('\0'))
        return false;
    return parseLiteral(bytes, AF_INET6, record) || parseLiteral(bytes, AF_INET, record);
}

bool ResolveHostName(const QString &name, SocketAddress &record, qint32 *error)
{
    record = SocketAddress::any(AF_INET);
    const QByteArray bytes = name.toUtf8();
    if (bytes.isEmpty() || bytes.contains('\0')) {
        if (error)
            *error = winsockResolverErrorOf(EAI_NONAME);
        return false;
    }
    addrinfo *list = nullptr;
    const int rc = ::getaddrinfo(bytes.constData(), nullptr, nullptr, &list);
    if (rc != 0) {
        if (error)
            *error = winsockResolverErrorOf(rc);
        return false;
    }
    SocketAddress lastV4;
    SocketAddress lastV6;
    for (const addrinfo *entry = list; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET)
            lastV4 = SocketAddress::fromSystem(entry->ai_addr, entry->ai_addrlen);
        else if (entry->ai_family == AF_INET6)
            lastV6 = SocketAddress::fromSystem(entry->ai_addr, entry->ai_addrlen);
    }
    ::freeaddrinfo(list);
    if (lastV4.isIPv4())
        record = lastV4;
    else if (lastV6.isIPv6())
        record = lastV6;
    else {
        if (error)
            *error = winsockResolverErrorOf(EAI_NODATA);
        return false;
    }
    SetAddressPort(record, 0);
    return true;
}

QString AddressText(const SocketAddress &record)
{
    char text[INET6_ADDRSTRLEN + 1] = {};
    const qint32 port = AddressPort(record);
    if (record.isIPv4()) {
        const auto *in4 = reinterpret_cast<const sockaddr_in *>(record.data());
        if (!::inet_ntop(AF_INET, &in4->sin_addr, text, sizeof text))
            return QStringLiteral("?");
        QString result = QString::fromLatin1(text);
        if (port != 0)
            result += u':' + QString::number(port);
        return result;
    }
    if (record.isIPv6()) {
        const auto *in6 = reinterpret_cast<const sockaddr_in6 *>(record.data());
        if (!::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text))
            return QStringLiteral("?");
        QString result = QString::fromLatin1(text);
        if (in6->sin6_scope_id != 0)
            result += u'%' + QString::number(in6->sin6_scope_id);
        if (port != 0)
            result = u'[' + result + QStringLiteral("]:") + QString::number(port);
        return result;
    }
    return QStringLiteral("?");
}

qint32 AddressPort(const SocketAddress &record)
{
    if (record.isIPv4())
        return ntohs(reinterpret_cast<const sockaddr_in *>(record.data())->sin_port);
    if (record.isIPv6())
        return ntohs(reinterpret_cast<const sockaddr_in6 *>(record.data())->sin6_port);
    return -1;
}

bool SetAddressPort(SocketAddress &record, qint32 port)
{
    if (record.isIPv4()) {
        reinterpret_cast<sockaddr_in *>(record.data())->sin_port = htons(quint16(port));
        return true;
    }
    if (record.isIPv6()) {
        reinterpret_cast<sockaddr_in6 *>(record.data())->sin6_port = htons(quint16(port));
        return true;
    }
    return false;
}

} // namespace platform
