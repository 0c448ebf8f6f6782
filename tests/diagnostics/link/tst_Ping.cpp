#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/link/IcmpEcho.h"
#include "diagnostics/link/Ping.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>

using namespace diagnostics;

namespace {

const QByteArray EchoData = "this is the string to ping with.";

// Captured on loopback: an echo request (identifier 1234, sequence 1, the echo data) and its
// reply, both as a raw IPv4 socket delivers them.
const QByteArray CapturedRequest = QByteArray::fromHex(
    "4500003ce4874000400158377f0000017f000001"
    "0800e61712340001746869732069732074686520737472696e6720746f2070696e6720776974682e");
const QByteArray CapturedReply = QByteArray::fromHex(
    "4500003ce4880000400198367f0000017f000001"
    "0000ee1712340001746869732069732074686520737472696e6720746f2070696e6720776974682e");

const QByteArray NeedsTheRight =
    "Ping needs the right to send ICMP echo requests: run Diagnostics as root, give it the "
    "cap_net_raw capability, or let its user's group open ICMP sockets (net.ipv4.ping_group_range).";

QByteArray header(const QByteArray &host)
{
    return "Pinging " + host + " with 32 bytes of data:\r\n\r\n";
}

QByteArray fourTimes(const QByteArray &line)
{
    return (line + "\r\n").repeated(4);
}

void putChecksum(QByteArray &message)
{
    message[2] = message[3] = '\0';
    const quint16 checksum = InternetChecksum(message);
    message[2] = char(checksum >> 8);
    message[3] = char(checksum & 0xFF);
}

QByteArray ipv4Header(quint8 protocol)
{
    QByteArray header = QByteArray::fromHex("450000000000000040000000c0000201c0000202");
    header[9] = char(protocol);
    return header;
}

QByteArray ipv6Header(quint8 nextHeader)
{
    QByteArray header(40, '\0');
    header[0] = char(0x60);
    header[6] = char(nextHeader);
    header[7] = char(64);
    return header;
}

// An ICMP error message about `request`, as a router would send it.
QByteArray icmpError(IcmpVersion version, quint8 type, quint8 code, const QByteArray &request,
                     quint8 quotedProtocol = 0)
{
    QByteArray message(8, '\0');
    message[0] = char(type);
    message[1] = char(code);
    if (version == IcmpVersion::V4)
        message += ipv4Header(quotedProtocol ? quotedProtocol : quint8(IPPROTO_ICMP)) + request.first(8);
    else
        message += ipv6Header(quotedProtocol ? quotedProtocol : quint8(IPPROTO_ICMPV6)) + request.first(8);
    if (version == IcmpVersion::V4)
        putChecksum(message);
    return message;
}

QByteArray echoReplyTo(IcmpVersion version, QByteArray request)
{
    request[0] = char(version == IcmpVersion::V4 ? 0 : 129);
    if (version == IcmpVersion::V4)
        putChecksum(request);
    return request;
}

// Lets the manual clock run while a ping waits: from timer to timer, or in small steps for
// answers that come in real time.
class ClockMover {
public:
    explicit ClockMover(fixtures::ManualClock &clock, qint64 stepMs = 0)
    {
        m_timer.setInterval(stepMs ? 2 : 0);
        QObject::connect(&m_timer, &QTimer::timeout, [&clock, stepMs] {
            if (stepMs)
                clock.advance(stepMs);
            else
                clock.advanceToNextTimer();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

enum class Answer { Silent, Reply, Error, OtherSequence, OtherIdentifier };

// The far end of a ping behind fake sockets: records what is sent and answers each request
// after a delay on the clock, as a datagram socket would hand the answer over.
class FakePeer final : public IcmpSocketFactory {
public:
    explicit FakePeer(platform::Clock &clock) : clock(clock) {}

    platform::Clock &clock;
    Answer answer = Answer::Silent;
    quint8 errorType = 0;
    quint8 errorCode = 0;
    qint64 delayMs = 1;
    bool systemSetsIdentifier = false;
    std::function<void()> onSend;

    int opened = 0;
    QList<PingAddress> destinations;
    QList<QByteArray> requests;

    std::unique_ptr<IcmpSocket> open(IcmpVersion version, Failure &failure) override;

    QByteArray answerTo(IcmpVersion version, QByteArray request) const
    {
        switch (answer) {
        case Answer::Silent:
            return {};
        case Answer::Reply:
            return echoReplyTo(version, request);
        case Answer::Error:
            return icmpError(version, errorType, errorCode, request);
        case Answer::OtherSequence:
            request[7] = char(request[7] + 1);
            return echoReplyTo(version, request);
        case Answer::OtherIdentifier:
            request[5] = char(request[5] + 1);
            return echoReplyTo(version, request);
        }
        return {};
    }
};

class FakeSocket final : public IcmpSocket {
public:
    FakeSocket(FakePeer &peer, IcmpVersion version) : m_peer(peer), m_version(version) {}

    bool systemSetsIdentifier() const override { return m_peer.systemSetsIdentifier; }

    qint32 send(const PingAddress &to, const QByteArray &message) override
    {
        m_peer.destinations.append(to);
        m_peer.requests.append(message);
        const QByteArray answer = m_peer.answerTo(m_version, message);
        if (!answer.isEmpty()) {
            m_timer = m_peer.clock.createTimer();
            m_timer->setSingleShot(true);
            connect(m_timer.get(), &platform::ClockTimer::timeout, this, [this, answer] {
                m_arrived.append(answer);
                emit answersArrived();
            });
            m_timer->start(m_peer.delayMs);
        }
        if (m_peer.onSend)
            m_peer.onSend();
        return IpStatus::Success;
    }

    QList<IcmpAnswer> takeAnswers() override
    {
        QList<IcmpAnswer> answers;
        for (const QByteArray &datagram : std::exchange(m_arrived, {})) {
            if (auto answer = ParseIcmpAnswer(m_version, datagram, false))
                answers.append(*answer);
        }
        return answers;
    }

private:
    FakePeer &m_peer;
    IcmpVersion m_version;
    std::unique_ptr<platform::ClockTimer> m_timer;
    QList<QByteArray> m_arrived;
};

std::unique_ptr<IcmpSocket> FakePeer::open(IcmpVersion version, Failure &failure)
{
    ++opened;
    failure = Failure::None;
    return std::make_unique<FakeSocket>(*this, version);
}

PingAddress ipv6(const char *text)
{
    PingAddress address;
    [[maybe_unused]] const bool parsed = ParsePingAddress(QString::fromLatin1(text), address);
    return address;
}

} // namespace

Q_DECLARE_METATYPE(IcmpVersion)
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(SystemIcmpSockets::Means)
Q_DECLARE_METATYPE(IcmpSocketFactory::Failure)

class tst_Ping : public QObject {
    Q_OBJECT
private slots:
    void checksum_data();
    void checksum();
    void buildsEchoRequests_data();
    void buildsEchoRequests();
    void parsesAnswers_data();
    void parsesAnswers();
    void statusTexts_data();
    void statusTexts();
    void choosesTheLastIPv4Address_data();
    void choosesTheLastIPv4Address();

    void pingsLoopback_data();
    void pingsLoopback();
    void answersBecomeLines_data();
    void answersBecomeLines();
    void silentPeerTimesOutEachEcho();
    void unresolvableNameCannotBePinged();
    void systemSocketsTryDatagramThenRaw_data();
    void systemSocketsTryDatagramThenRaw();
    void saysPlainlyThatPingNeedsTheRight();
    void stopEndsTheRunAtItsWait();
};

void tst_Ping::checksum_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint16>("checksum");
    QTest::newRow("worked example") << QByteArray::fromHex("0001f203f4f5f6f7") << quint16(0x220D);
    QTest::newRow("odd length padded") << QByteArray::fromHex("0001f203f4f5f6f7ab") << quint16(0x770C);
    QTest::newRow("carry folded twice") << QByteArray::fromHex("ffffffff0001") << quint16(0xFFFE);
    QTest::newRow("empty") << QByteArray() << quint16(0xFFFF);
    QTest::newRow("message with its checksum") << CapturedRequest.mid(20) << quint16(0);
}

void tst_Ping::checksum()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint16, checksum);
    QCOMPARE(InternetChecksum(bytes), checksum);
}

void tst_Ping::buildsEchoRequests_data()
{
    QTest::addColumn<IcmpVersion>("version");
    QTest::addColumn<quint16>("identifier");
    QTest::addColumn<quint16>("sequence");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("IPv4, as captured") << IcmpVersion::V4 << quint16(0x1234) << quint16(1) << EchoData
                                       << CapturedRequest.mid(20);
    QTest::newRow("IPv4, odd data") << IcmpVersion::V4 << quint16(0xBEEF) << quint16(0x0102) << QByteArray("abc")
                                    << QByteArray::fromHex("080073abbeef0102616263");
    QTest::newRow("IPv6, checksum left to the system")
        << IcmpVersion::V6 << quint16(0x1234) << quint16(2) << QByteArray("ab")
        << QByteArray::fromHex("80000000123400026162");
}

void tst_Ping::buildsEchoRequests()
{
    QFETCH(IcmpVersion, version);
    QFETCH(quint16, identifier);
    QFETCH(quint16, sequence);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, message);
    QCOMPARE(BuildEchoRequest(version, identifier, sequence, data).toHex(), message.toHex());
}

void tst_Ping::parsesAnswers_data()
{
    QTest::addColumn<IcmpVersion>("version");
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("withIpHeader");
    QTest::addColumn<bool>("isAnswer");
    QTest::addColumn<qint32>("status");
    QTest::addColumn<QByteArray>("data");

    const auto v4 = IcmpVersion::V4;
    const auto v6 = IcmpVersion::V6;
    const QByteArray request4 = BuildEchoRequest(v4, 0x1234, 1, EchoData);
    const QByteArray request6 = BuildEchoRequest(v6, 0x1234, 1, EchoData);
    QByteArray damaged = CapturedReply;
    damaged[30] = 'X';
    const QByteArray withOptions = QByteArray::fromHex("460000400000400040010000c0000201c000020201010100")
        + CapturedReply.mid(20);

    QTest::newRow("reply behind its IP header") << v4 << CapturedReply << true << true << 0 << EchoData;
    QTest::newRow("reply behind a header with options") << v4 << withOptions << true << true << 0 << EchoData;
    QTest::newRow("reply without IP header") << v4 << CapturedReply.mid(20) << false << true << 0 << EchoData;
    QTest::newRow("own request seen on a raw socket") << v4 << CapturedRequest << true << false << 0 << QByteArray();
    QTest::newRow("damaged reply") << v4 << damaged << true << false << 0 << QByteArray();
    QTest::newRow("header longer than the datagram") << v4 << CapturedReply.first(20).replace(0, 1, "\x4F") << true
                                                     << false << 0 << QByteArray();
    QTest::newRow("not ICMP") << v4 << QByteArray(CapturedReply).replace(9, 1, "\x11") << true << false << 0
                              << QByteArray();
    QTest::newRow("truncated message") << v4 << CapturedReply.mid(20, 7) << false << false << 0 << QByteArray();
    QTest::newRow("host unreachable") << v4 << icmpError(v4, 3, 1, request4) << false << true
                                      << IpStatus::DestinationHostUnreachable << QByteArray();
    QTest::newRow("net prohibited") << v4 << icmpError(v4, 3, 9, request4) << false << true
                                    << IpStatus::DestinationNetUnreachable << QByteArray();
    QTest::newRow("fragmentation needed") << v4 << icmpError(v4, 3, 4, request4) << false << true
                                          << IpStatus::PacketTooBig << QByteArray();
    QTest::newRow("TTL expired in transit") << v4 << icmpError(v4, 11, 0, request4) << false << true
                                            << IpStatus::TtlExpiredTransit << QByteArray();
    QTest::newRow("reassembly time exceeded") << v4 << icmpError(v4, 11, 1, request4) << false << true
                                              << IpStatus::TtlExpiredReassembly << QByteArray();
    QTest::newRow("redirect") << v4 << icmpError(v4, 5, 1, request4) << false << false << 0 << QByteArray();
    QTest::newRow("error about a UDP datagram") << v4 << icmpError(v4, 3, 3, request4, IPPROTO_UDP) << false
                                                << false << 0 << QByteArray();
    QTest::newRow("error quoting too little") << v4 << icmpError(v4, 3, 1, request4).chopped(1) << false << false
                                              << 0 << QByteArray();
    QTest::newRow("IPv6 reply") << v6 << echoReplyTo(v6, request6) << false << true << 0 << EchoData;
    QTest::newRow("IPv6 own request") << v6 << request6 << false << false << 0 << QByteArray();
    QTest::newRow("IPv6 port unreachable") << v6 << icmpError(v6, 1, 4, request6) << false << true
                                           << IpStatus::DestinationPortUnreachable << QByteArray();
    QTest::newRow("IPv6 packet too big") << v6 << icmpError(v6, 2, 0, request6) << false << true
                                         << IpStatus::PacketTooBig << QByteArray();
    QTest::newRow("IPv6 hop limit exceeded") << v6 << icmpError(v6, 3, 0, request6) << false << true
                                             << IpStatus::TtlExpiredTransit << QByteArray();
    QTest::newRow("IPv6 error about a UDP datagram") << v6 << icmpError(v6, 1, 4, request6, IPPROTO_UDP) << false
                                                     << false << 0 << QByteArray();
}

void tst_Ping::parsesAnswers()
{
    QFETCH(IcmpVersion, version);
    QFETCH(QByteArray, datagram);
    QFETCH(bool, withIpHeader);
    QFETCH(bool, isAnswer);
    QFETCH(qint32, status);
    QFETCH(QByteArray, data);

    const std::optional<IcmpAnswer> answer = ParseIcmpAnswer(version, datagram, withIpHeader);
    QCOMPARE(answer.has_value(), isAnswer);
    if (!answer)
        return;
    QCOMPARE(answer->identifier, quint16(0x1234));
    QCOMPARE(answer->sequence, quint16(1));
    QCOMPARE(answer->status, status);
    QCOMPARE(answer->data, data);
}

void tst_Ping::statusTexts_data()
{
    QTest::addColumn<qint32>("status");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("reply") << 0 << QByteArray("Reply");
    QTest::newRow("ping time-out") << 500 << QByteArray("Ping Timeout");
    QTest::newRow("first of the range") << 11001 << QByteArray("Buffer Too Small");
    QTest::newRow("request timed out") << 11010 << QByteArray("Request timed out.");
    QTest::newRow("last of the run") << 11023 << QByteArray("Address Added");
    QTest::newRow("just past the run") << 11024 << QByteArray("Unknown Message Returned");
    QTest::newRow("general failure") << 11050 << QByteArray("General Failure");
    QTest::newRow("pending") << 11255 << QByteArray("Pending");
    QTest::newRow("not found") << -1 << QByteArray("Unknown Message Returned");
}

void tst_Ping::statusTexts()
{
    QFETCH(qint32, status);
    QFETCH(QByteArray, text);
    QCOMPARE(PingStatusText(status), text);
}

void tst_Ping::choosesTheLastIPv4Address_data()
{
    QTest::addColumn<QList<PingAddress>>("addresses");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("chosen");
    const PingAddress a = PingAddress::ipv4(192, 0, 2, 1);
    const PingAddress b = PingAddress::ipv4(192, 0, 2, 2);
    QTest::newRow("both families") << QList<PingAddress>{a, ipv6("2001:db8::1"), b, ipv6("2001:db8::2")} << true
                                   << QByteArray("192.0.2.2");
    QTest::newRow("IPv6 only") << QList<PingAddress>{ipv6("2001:db8::1"), ipv6("2001:db8::2")} << true
                               << QByteArray("2001:db8::2");
    QTest::newRow("none") << QList<PingAddress>{} << false << QByteArray("0.0.0.0");
}

void tst_Ping::choosesTheLastIPv4Address()
{
    QFETCH(QList<PingAddress>, addresses);
    QFETCH(bool, found);
    QFETCH(QByteArray, chosen);
    PingAddress address = PingAddress::ipv4(1, 2, 3, 4);
    QCOMPARE(ChoosePingTarget(addresses, address), found);
    QCOMPARE(AddressToText(address), chosen);
}

void tst_Ping::pingsLoopback_data()
{
    QTest::addColumn<SystemIcmpSockets::Means>("means");
    QTest::addColumn<QString>("host");
    QTest::newRow("IPv4, first means allowed") << SystemIcmpSockets::Means::Any << QStringLiteral("127.0.0.1");
    QTest::newRow("IPv4, datagram socket") << SystemIcmpSockets::Means::DatagramOnly << QStringLiteral("127.0.0.1");
    QTest::newRow("IPv4, raw socket") << SystemIcmpSockets::Means::RawOnly << QStringLiteral("127.0.0.1");
    QTest::newRow("IPv6, first means allowed") << SystemIcmpSockets::Means::Any << QStringLiteral("::1");
}

void tst_Ping::pingsLoopback()
{
    QFETCH(SystemIcmpSockets::Means, means);
    QFETCH(QString, host);
    PingAddress target;
    QVERIFY(ParsePingAddress(host, target));
    if (target.family == AF_INET6 && !QFile::exists(QStringLiteral("/proc/net/if_inet6")))
        QSKIP("This system has no IPv6.");
    SystemIcmpSockets sockets(means);
    {
        IcmpSocketFactory::Failure failure;
        if (!sockets.open(target.version(), failure))
            QSKIP("This system does not let the test open this kind of ICMP socket.");
    }

    LinkTestServices link;
    ClockMover mover(link.clock, 10);
    Pinger pinger(link.clock, sockets);
    pinger.run(host, link.mainResults);

    const QString pattern = QStringLiteral(R"(Pinging %1 with 32 bytes of data:\r\n\r\n)"
                                           R"((Reply from %1: bytes=32 time(<10|=\d+)ms\r\n){4})")
                                .arg(QRegularExpression::escape(host));
    const QString text = QString::fromLatin1(link.mainResults.text());
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch(),
             qPrintable(text));
}

void tst_Ping::answersBecomeLines_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("errorType");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("systemSetsIdentifier");
    QTest::addColumn<QByteArray>("line");
    const QString v4 = QStringLiteral("127.0.0.9");
    const QString v6 = QStringLiteral("::1");

    QTest::newRow("reply in 9 ms") << v4 << Answer::Reply << 0 << 0 << 9 << false
                                   << QByteArray("Reply from 127.0.0.9: bytes=32 time<10ms");
    QTest::newRow("reply in 10 ms") << v4 << Answer::Reply << 0 << 0 << 10 << false
                                    << QByteArray("Reply from 127.0.0.9: bytes=32 time=10ms");
    QTest::newRow("IPv6 reply") << v6 << Answer::Reply << 0 << 0 << 3 << false
                                << QByteArray("Reply from ::1: bytes=32 time<10ms");
    QTest::newRow("name looked up") << QStringLiteral("localhost") << Answer::Reply << 0 << 0 << 250 << false
                                    << QByteArray("Reply from 127.0.0.1: bytes=32 time=250ms");
    QTest::newRow("host unreachable") << v4 << Answer::Error << 3 << 1 << 30 << false
                                      << QByteArray("Destination Host Unreachable");
    QTest::newRow("TTL expired") << v4 << Answer::Error << 11 << 0 << 30 << false
                                 << QByteArray("TTL Expired Transit");
    QTest::newRow("IPv6 port unreachable") << v6 << Answer::Error << 1 << 4 << 30 << false
                                           << QByteArray("Destination Port Unreachable");
    QTest::newRow("reply to another request") << v4 << Answer::OtherSequence << 0 << 0 << 5 << false
                                              << QByteArray("Request timed out.");
    QTest::newRow("reply to another program") << v4 << Answer::OtherIdentifier << 0 << 0 << 5 << false
                                              << QByteArray("Request timed out.");
    QTest::newRow("identifier set by the system") << v4 << Answer::OtherIdentifier << 0 << 0 << 5 << true
                                                  << QByteArray("Reply from 127.0.0.9: bytes=32 time<10ms");
    QTest::newRow("reply too late") << v4 << Answer::Reply << 0 << 0 << 501 << false
                                    << QByteArray("Request timed out.");
}

void tst_Ping::answersBecomeLines()
{
    QFETCH(QString, host);
    QFETCH(Answer, answer);
    QFETCH(int, errorType);
    QFETCH(int, errorCode);
    QFETCH(int, delayMs);
    QFETCH(bool, systemSetsIdentifier);
    QFETCH(QByteArray, line);

    LinkTestServices link;
    FakePeer peer{link.clock};
    peer.answer = answer;
    peer.errorType = quint8(errorType);
    peer.errorCode = quint8(errorCode);
    peer.delayMs = delayMs;
    peer.systemSetsIdentifier = systemSetsIdentifier;
    ClockMover mover(link.clock);
    Pinger pinger(link.clock, peer);
    pinger.run(host, link.mainResults);

    QCOMPARE(link.mainResults.text(), header(host.toLatin1()) + fourTimes(line));
    QVERIFY(!pinger.isRunning());
}

void tst_Ping::silentPeerTimesOutEachEcho()
{
    LinkTestServices link;
    FakePeer peer{link.clock};
    ClockMover mover(link.clock);
    Pinger pinger(link.clock, peer);
    pinger.run(QStringLiteral("127.0.0.9"), link.mainResults);

    QCOMPARE(link.mainResults.text(), header("127.0.0.9") + fourTimes("Request timed out."));
    QCOMPARE(peer.destinations, QList<PingAddress>(4, PingAddress::ipv4(127, 0, 0, 9)));
    QSet<quint16> sequences;
    for (const QByteArray &request : std::as_const(peer.requests)) {
        QCOMPARE(request.size(), 8 + 32);
        QCOMPARE(request.first(2), QByteArray::fromHex("0800"));
        QCOMPARE(InternetChecksum(request), quint16(0));
        QCOMPARE(request.first(6).mid(4), peer.requests.first().first(6).mid(4)); // one identifier
        QCOMPARE(request.mid(8), EchoData);
        sequences.insert(quint16(quint8(request[6]) << 8 | quint8(request[7])));
    }
    QCOMPARE(sequences.size(), 4);
}

void tst_Ping::unresolvableNameCannotBePinged()
{
    LinkTestServices link;
    FakePeer peer{link.clock};
    peer.answer = Answer::Reply;
    ClockMover mover(link.clock);
    Pinger pinger(link.clock, peer);
    pinger.run(QStringLiteral("no-such-sign.invalid"), link.mainResults);

    QCOMPARE(link.mainResults.text(), header("no-such-sign.invalid") + fourTimes("Unknown Message Returned"));
    QCOMPARE(peer.opened, 0);
}

void tst_Ping::systemSocketsTryDatagramThenRaw_data()
{
    QTest::addColumn<int>("datagramError"); // 0: the system opens it
    QTest::addColumn<int>("rawError");
    QTest::addColumn<IcmpSocketFactory::Failure>("failure");
    QTest::addColumn<QList<int>>("tried");
    QTest::addColumn<bool>("systemSetsIdentifier");
    using Failure = IcmpSocketFactory::Failure;
    QTest::newRow("datagram allowed") << 0 << 0 << Failure::None << QList<int>{SOCK_DGRAM} << true;
    QTest::newRow("raw where datagram is refused")
        << EACCES << 0 << Failure::None << QList<int>{SOCK_DGRAM, SOCK_RAW} << false;
    QTest::newRow("neither allowed") << EACCES << EPERM << Failure::NotPermitted
                                     << QList<int>{SOCK_DGRAM, SOCK_RAW} << false;
    QTest::newRow("out of descriptors") << EMFILE << EMFILE << Failure::Other << QList<int>{SOCK_DGRAM, SOCK_RAW}
                                        << false;
}

void tst_Ping::systemSocketsTryDatagramThenRaw()
{
    QFETCH(int, datagramError);
    QFETCH(int, rawError);
    QFETCH(IcmpSocketFactory::Failure, failure);
    QFETCH(QList<int>, tried);
    QFETCH(bool, systemSetsIdentifier);

    QList<int> asked;
    // Where the system would open the socket, a UDP socket stands in: nothing is sent on it.
    SystemIcmpSockets sockets(SystemIcmpSockets::Means::Any, [&](int domain, int type, int protocol) {
        asked.append(type);
        if (domain != AF_INET || protocol != IPPROTO_ICMP)
            return -1;
        const int error = type == SOCK_DGRAM ? datagramError : rawError;
        if (error == 0)
            return ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
        errno = error;
        return -1;
    });
    IcmpSocketFactory::Failure why = IcmpSocketFactory::Failure::Other;
    const std::unique_ptr<IcmpSocket> socket = sockets.open(IcmpVersion::V4, why);
    QCOMPARE(asked, tried);
    QCOMPARE(why, failure);
    QCOMPARE(bool(socket), failure == IcmpSocketFactory::Failure::None);
    if (socket)
        QCOMPARE(socket->systemSetsIdentifier(), systemSetsIdentifier);
}

void tst_Ping::saysPlainlyThatPingNeedsTheRight()
{
    LinkTestServices link;
    SystemIcmpSockets refusing(SystemIcmpSockets::Means::Any, [](int, int type, int) {
        errno = type == SOCK_DGRAM ? EACCES : EPERM;
        return -1;
    });
    ClockMover mover(link.clock);
    Pinger pinger(link.clock, refusing);
    pinger.run(QStringLiteral("127.0.0.1"), link.mainResults);

    QCOMPARE(link.mainResults.text(), header("127.0.0.1") + NeedsTheRight + "\r\n");
    QVERIFY(link.prompter.messages.isEmpty());
}

void tst_Ping::stopEndsTheRunAtItsWait()
{
    LinkTestServices link;
    FakePeer peer{link.clock};
    Pinger pinger(link.clock, peer);
    // The user stops the run 100 ms into the wait for the first answer.
    std::unique_ptr<platform::ClockTimer> click = link.clock.createTimer();
    click->setSingleShot(true);
    QObject::connect(click.get(), &platform::ClockTimer::timeout, [&pinger] { pinger.stop(); });
    peer.onSend = [&click] { click->start(100); };
    ClockMover mover(link.clock);
    link.mainResults.append("left from before");
    pinger.run(QStringLiteral("127.0.0.9"), link.mainResults);

    QCOMPARE(link.mainResults.text(), header("127.0.0.9"));
    QCOMPARE(peer.requests.size(), 1);
    QVERIFY(!pinger.isRunning());

    // The next run is not stopped by the stop of the last.
    peer.onSend = nullptr;
    pinger.run(QStringLiteral("127.0.0.9"), link.mainResults);
    QCOMPARE(link.mainResults.text(), header("127.0.0.9") + fourTimes("Request timed out."));
}

QTEST_GUILESS_MAIN(tst_Ping)
#include "tst_Ping.moc"
