#pragma once

#include "diagnostics/link/IcmpEcho.h"
#include "diagnostics/link/PingAddress.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace diagnostics {

// One open ICMP socket of one IP version: sends ICMP messages and hands over the answers
// to echo requests that have come in.
class IcmpSocket : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // True when the system sets the identifier of what is sent and hands over only the answers
    // that carry it (a datagram socket); the identifier of an answer then says nothing.
    virtual bool systemSetsIdentifier() const = 0;

    // Sends one message; Success, or the status of a failure the system reports at once.
    virtual qint32 send(const PingAddress &to, const QByteArray &message) = 0;

    // The answers that have come in since the last call, answers to others' requests included.
    virtual QList<IcmpAnswer> takeAnswers() = 0;

signals:
    void answersArrived();
};

// Opens the ICMP sockets a ping uses.
class IcmpSocketFactory {
public:
    enum class Failure { None, NotPermitted, Other };
    virtual ~IcmpSocketFactory() = default;
    // A socket, or nothing and why not.
    virtual std::unique_ptr<IcmpSocket> open(IcmpVersion version, Failure &failure) = 0;
};

// The system's ICMP sockets: an ICMP datagram socket where the system lets any program open
// one (net.ipv4.ping_group_range), else a raw ICMP socket where this program has the right
// (root or cap_net_raw).
class SystemIcmpSockets final : public IcmpSocketFactory {
public:
    enum class Means { Any, DatagramOnly, RawOnly };

    // Opens a socket as socket(2) does: SOCK_DGRAM or SOCK_RAW as type, -1 and errno on failure.
    // The socket is made non-blocking and close-on-exec. Tests stand in for the system here.
    using Opener = std::function<int(int domain, int type, int protocol)>;

    explicit SystemIcmpSockets(Means means = Means::Any, Opener opener = {});
    std::unique_ptr<IcmpSocket> open(IcmpVersion version, Failure &failure) override;

private:
    Means m_means;
    Opener m_opener;
};

} // namespace diagnostics
