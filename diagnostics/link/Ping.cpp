#include "diagnostics/link/Ping.h"

#include "diagnostics/link/ResultsBox.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"

#include <QRandomGenerator>

namespace diagnostics {

namespace {

constexpr int Echoes = 4;
constexpr qint64 EchoTimeoutMs = 500;
constexpr qint64 PauseBeforeHeaderMs = 200;
constexpr qint64 PauseAfterLineMs = 500;

const QByteArray NeedsTheRight = QByteArrayLiteral(
    "Ping needs the right to send ICMP echo requests: run Diagnostics as root, give it the "
    "cap_net_raw capability, or let its user's group open ICMP sockets (net.ipv4.ping_group_range).");

QByteArray replyLine(qint32 status, const EchoReply &reply, const QByteArray &addressText)
{
    if (status != IpStatus::Success)
        return PingStatusText(status);
    QByteArray line = "Reply from " + addressText + ": bytes=" + QByteArray::number(reply.dataSize);
    if (reply.roundTripMs < 10)
        line += " time<10ms";
    else
        line += " time=" + QByteArray::number(reply.roundTripMs) + "ms";
    return line;
}

} // namespace

QByteArray PingStatusText(qint32 status)
{
    switch (status) {
    case 0: return QByteArrayLiteral("Reply");
    case 500: return QByteArrayLiteral("Ping Timeout");
    case 11001: return QByteArrayLiteral("Buffer Too Small");
    case 11002: return QByteArrayLiteral("Destination Net Unreachable");
    case 11003: return QByteArrayLiteral("Destination Host Unreachable");
    case 11004: return QByteArrayLiteral("Destination Prot Unreachable");
    case 11005: return QByteArrayLiteral("Destination Port Unreachable");
    case 11006: return QByteArrayLiteral("No Resources");
    case 11007: return QByteArrayLiteral("Bad Option");
    case 11008: return QByteArrayLiteral("Hardware Error");
    case 11009: return QByteArrayLiteral("Packet Too Big");
    case 11010: return QByteArrayLiteral("Request timed out.");
    case 11011: return QByteArrayLiteral("Bad Request");
    case 11012: return QByteArrayLiteral("Bad Route");
    case 11013: return QByteArrayLiteral("TTL Expired Transit");
    case 11014: return QByteArrayLiteral("TTL Expired Reassem");
    case 11015: return QByteArrayLiteral("Param Problem");
    case 11016: return QByteArrayLiteral("Source Quench");
    case 11017: return QByteArrayLiteral("Option Too Big");
    case 11018: return QByteArrayLiteral("Bad Destination");
    case 11019: return QByteArrayLiteral("Address Deleted");
    case 11020: return QByteArrayLiteral("Spec MTU Change");
    case 11021: return QByteArrayLiteral("MTU Change");
    case 11022: return QByteArrayLiteral("Unload");
    case 11023: return QByteArrayLiteral("Address Added");
    case 11050: return QByteArrayLiteral("General Failure");
    case 11255: return QByteArrayLiteral("Pending");
    default: return QByteArrayLiteral("Unknown Message Returned");
    }
}

Pinger::Pinger(platform::Clock &clock, IcmpSocketFactory &sockets)
    : m_clock(clock), m_sockets(sockets), m_identifier(quint16(QRandomGenerator::global()->bounded(1, 65536)))
{
}

void Pinger::run(const QString &host, ResultsBox &box)
{
    if (m_running)
        return;
    m_running = true;
    m_stopRequested = false;
    struct Ended {
        bool &running;
        ~Ended() { running = false; }
    } ended{m_running};

    box.clear();
    if (!pause(PauseBeforeHeaderMs))
        return;
    const QByteArray data(PingEchoData);
    box.append("Pinging " + platform::Cp1252::fromUnicode(host) + " with " + QByteArray::number(data.size())
               + " bytes of data:\r\n");
    box.append("\r\n");
    if (!pause(PauseAfterLineMs))
        return;

    for (int echo = 0; echo < Echoes; ++echo) {
        EchoReply reply;
        QByteArray addressText;
        const qint32 status = pingHost(host, data, reply, addressText);
        if (m_stopRequested)
            return;
        if (reply.notPermitted) {
            // The same would follow for every echo; once is plain enough.
            box.append(NeedsTheRight + "\r\n");
            return;
        }
        box.append(replyLine(status, reply, addressText) + "\r\n");
        if (!pause(PauseAfterLineMs))
            return;
    }
}

void Pinger::stop()
{
    if (m_running)
        m_stopRequested = true;
}

qint32 Pinger::pingHost(const QString &host, const QByteArray &data, EchoReply &reply, QByteArray &addressText)
{
    reply = EchoReply();
    PingAddress target;
    if (!findTarget(host, target))
        return reply.status;
    addressText = AddressToText(target);

    IcmpSocketFactory::Failure failure = IcmpSocketFactory::Failure::None;
    const std::unique_ptr<IcmpSocket> socket = m_sockets.open(target.version(), failure);
    if (!socket) {
        reply.notPermitted = failure == IcmpSocketFactory::Failure::NotPermitted;
        return reply.status;
    }

    const quint16 sequence = ++m_sequence;
    const bool anyIdentifier = socket->systemSetsIdentifier();
    std::optional<IcmpAnswer> answer;
    bool timedOut = false;
    QObject::connect(socket.get(), &IcmpSocket::answersArrived, [&] {
        for (const IcmpAnswer &candidate : socket->takeAnswers()) {
            if (!answer && candidate.sequence == sequence && (anyIdentifier || candidate.identifier == m_identifier))
                answer = candidate;
        }
    });
    const std::unique_ptr<platform::ClockTimer> timeout = m_clock.createTimer();
    timeout->setSingleShot(true);
    QObject::connect(timeout.get(), &platform::ClockTimer::timeout, [&timedOut] { timedOut = true; });

    const QByteArray request = BuildEchoRequest(target.version(), m_identifier, sequence, data);
    const qint64 sentAt = m_clock.elapsedMs();
    timeout->start(EchoTimeoutMs);
    const qint32 sent = socket->send(target, request);
    if (sent != IpStatus::Success) {
        reply.status = sent;
        return reply.status;
    }
    platform::pumpEventsUntil([&] { return answer || timedOut || m_stopRequested; });

    if (answer) {
        reply.status = answer->status;
        reply.roundTripMs = m_clock.elapsedMs() - sentAt;
        reply.dataSize = answer->data.size();
    } else if (timedOut) {
        reply.status = IpStatus::RequestTimedOut;
    }
    return reply.status;
}

bool Pinger::pause(qint64 ms)
{
    bool elapsed = false;
    const std::unique_ptr<platform::ClockTimer> timer = m_clock.createTimer();
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &platform::ClockTimer::timeout, [&elapsed] { elapsed = true; });
    timer->start(ms);
    platform::pumpEventsUntil([&] { return elapsed || m_stopRequested; });
    return !m_stopRequested;
}

bool Pinger::findTarget(const QString &host, PingAddress &address)
{
    if (ParsePingAddress(host, address))
        return true;
    const PingTargetLookup lookup(host);
    platform::pumpEventsUntil([&] { return lookup.isFinished() || m_stopRequested; });
    if (!lookup.isFinished() || !lookup.found())
        return false;
    address = lookup.address();
    return true;
}

} // namespace diagnostics
