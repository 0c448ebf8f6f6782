#include "diagnostics/link/IcmpSocket.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/errqueue.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace diagnostics {

namespace {

// Datagrams taken per notification at most, so that a flood of others' ICMP traffic on a raw
// socket cannot hold the event loop; the notifier fires again for the rest.
constexpr int DatagramsPerNotification = 256;
constexpr qsizetype ReceiveBufferSize = 65536;

qint32 statusOfSystemError(int error)
{
    switch (error) {
    case ENETUNREACH:
    case ENETDOWN:
        return IpStatus::DestinationNetUnreachable;
    case EHOSTUNREACH:
    case EHOSTDOWN:
        return IpStatus::DestinationHostUnreachable;
    case EMSGSIZE:
        return IpStatus::PacketTooBig;
    case ENOBUFS:
    case ENOMEM:
    case EAGAIN:
        return IpStatus::NoResources;
    case EACCES: // a broadcast address, or a destination the firewall refuses
    case EADDRNOTAVAIL:
    case EINVAL:
    case EDESTADDRREQ:
        return IpStatus::BadDestination;
    default:
        return IpStatus::GeneralFailure;
    }
}

class SystemIcmpSocket final : public IcmpSocket {
public:
    SystemIcmpSocket(int descriptor, IcmpVersion version, bool datagram)
        : m_descriptor(descriptor), m_version(version), m_datagram(datagram),
          m_notifier(descriptor, QSocketNotifier::Read), m_buffer(ReceiveBufferSize, '\0')
    {
        if (m_datagram) {
            // Errors about what was sent (unreachable, time exceeded, ...) then come on the
            // socket's error queue; without this a datagram socket drops them.
            const int on = 1;
            if (version == IcmpVersion::V4)
                ::setsockopt(descriptor, SOL_IP, IP_RECVERR, &on, sizeof on);
            else
                ::setsockopt(descriptor, SOL_IPV6, IPV6_RECVERR, &on, sizeof on);
        }
        connect(&m_notifier, &QSocketNotifier::activated, this, &IcmpSocket::answersArrived);
    }

    ~SystemIcmpSocket() override
    {
        m_notifier.setEnabled(false);
        ::close(m_descriptor);
    }

    bool systemSetsIdentifier() const override { return m_datagram; }

    qint32 send(const PingAddress &to, const QByteArray &message) override
    {
        sockaddr_storage address;
        const socklen_t length = to.toSystem(address);
        ssize_t sent;
        do {
            sent = ::sendto(m_descriptor, message.constData(), size_t(message.size()), 0,
                            reinterpret_cast<const sockaddr *>(&address), length);
        } while (sent < 0 && errno == EINTR);
        return sent < 0 ? statusOfSystemError(errno) : IpStatus::Success;
    }

    QList<IcmpAnswer> takeAnswers() override
    {
        QList<IcmpAnswer> answers;
        for (int taken = 0; taken < DatagramsPerNotification; ++taken) {
            if (!(m_datagram && takeReportedError(answers)) && !takeDatagram(answers))
                break;
        }
        return answers;
    }

private:
    // One datagram off the socket; false when there is none.
    bool takeDatagram(QList<IcmpAnswer> &answers)
    {
        ssize_t received;
        do {
            received = ::recv(m_descriptor, m_buffer.data(), size_t(m_buffer.size()), MSG_DONTWAIT);
        } while (received < 0 && errno == EINTR);
        if (received < 0)
            return false;
        // A raw IPv4 socket hands over the IP header too; the others start at the ICMP header.
        const bool withIpHeader = !m_datagram && m_version == IcmpVersion::V4;
        if (auto answer = ParseIcmpAnswer(m_version, QByteArrayView(m_buffer).first(received), withIpHeader))
            answers.append(*answer);
        return true;
    }

    // One report off the error queue of a datagram socket; false when there is none.
    bool takeReportedError(QList<IcmpAnswer> &answers)
    {
        char control[512];
        iovec part{m_buffer.data(), size_t(m_buffer.size())};
        msghdr header{};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        header.msg_control = control;
        header.msg_controllen = sizeof control;
        ssize_t received;
        do {
            received = ::recvmsg(m_descriptor, &header, MSG_ERRQUEUE | MSG_DONTWAIT);
        } while (received < 0 && errno == EINTR);
        if (received < 0)
            return false;
        const QByteArrayView request = QByteArrayView(m_buffer).first(received);
        for (cmsghdr *item = CMSG_FIRSTHDR(&header); item; item = CMSG_NXTHDR(&header, item)) {
            const bool isReport = (item->cmsg_level == SOL_IP && item->cmsg_type == IP_RECVERR)
                || (item->cmsg_level == SOL_IPV6 && item->cmsg_type == IPV6_RECVERR);
            if (!isReport || item->cmsg_len < CMSG_LEN(sizeof(sock_extended_err)))
                continue;
            sock_extended_err report;
            std::memcpy(&report, CMSG_DATA(item), sizeof report);
            std::optional<qint32> status;
            if (report.ee_origin == SO_EE_ORIGIN_ICMP || report.ee_origin == SO_EE_ORIGIN_ICMP6)
                status = StatusOfIcmpError(m_version, report.ee_type, report.ee_code);
            else if (report.ee_origin == SO_EE_ORIGIN_LOCAL)
                status = statusOfSystemError(int(report.ee_errno));
            if (!status)
                continue;
            if (auto answer = AnswerAboutRequest(m_version, request, *status))
                answers.append(*answer);
        }
        return true;
    }

    int m_descriptor;
    IcmpVersion m_version;
    bool m_datagram;
    QSocketNotifier m_notifier;
    QByteArray m_buffer;
};

int openSystemSocket(int domain, int type, int protocol)
{
    return ::socket(domain, type, protocol);
}

IcmpSocketFactory::Failure failureOf(int error)
{
    return error == EACCES || error == EPERM ? IcmpSocketFactory::Failure::NotPermitted
                                             : IcmpSocketFactory::Failure::Other;
}

} // namespace

SystemIcmpSockets::SystemIcmpSockets(Means means, Opener opener)
    : m_means(means), m_opener(opener ? std::move(opener) : Opener(openSystemSocket))
{
}

std::unique_ptr<IcmpSocket> SystemIcmpSockets::open(IcmpVersion version, Failure &failure)
{
    const int domain = version == IcmpVersion::V4 ? int(AF_INET) : int(AF_INET6);
    const int protocol = version == IcmpVersion::V4 ? int(IPPROTO_ICMP) : int(IPPROTO_ICMPV6);
    failure = Failure::Other;
    for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
        if ((type == SOCK_DGRAM && m_means == Means::RawOnly) || (type == SOCK_RAW && m_means == Means::DatagramOnly))
            continue;
        const int descriptor = m_opener(domain, type, protocol);
        if (descriptor < 0) {
            // The failure of the last means tried is the one that counts.
            failure = failureOf(errno);
            continue;
        }
        const int flags = ::fcntl(descriptor, F_GETFL);
        ::fcntl(descriptor, F_SETFL, flags < 0 ? O_NONBLOCK : flags | O_NONBLOCK);
        ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
        failure = Failure::None;
        return std::make_unique<SystemIcmpSocket>(descriptor, version, type == SOCK_DGRAM);
    }
    return nullptr;
}

} // namespace diagnostics
