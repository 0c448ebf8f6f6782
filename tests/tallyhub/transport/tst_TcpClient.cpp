#include "tallyhub/transport/TcpClient.h"
#include "tallyhub/transport/TcpipSignLink.h"

#include "tests/fixtures/ManualClock.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using tallyhub::TcpClient;
using tallyhub::TcpipSignLink;

namespace {

// A sign's network adapter on loopback: takes connections, keeps what each one received,
// and answers on the latest.
class LoopbackAdapter : public QObject {
public:
    explicit LoopbackAdapter(const QHostAddress &address = QHostAddress::LocalHost)
    {
        m_listening = m_server.listen(address);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                m_connections.append(socket);
                m_received.append(QByteArray());
                const qsizetype index = m_received.size() - 1;
                connect(socket, &QTcpSocket::readyRead, this,
                        [this, socket, index] { m_received[index] += socket->readAll(); });
            }
        });
    }

    bool listening() const { return m_listening; }
    quint16 port() const { return m_server.serverPort(); }
    qsizetype connectionCount() const { return m_connections.size(); }
    QByteArray received(qsizetype connection) const { return m_received.value(connection); }
    bool stillConnected(qsizetype connection) const
    {
        return m_connections.value(connection) && m_connections[connection]->state() == QAbstractSocket::ConnectedState;
    }
    void answer(const QByteArray &bytes) { m_connections.last()->write(bytes); }
    void hangUp() { m_connections.last()->disconnectFromHost(); }

private:
    QTcpServer m_server;
    QList<QTcpSocket *> m_connections;
    QList<QByteArray> m_received;
    bool m_listening = false;
};

// The system's lookup, with the names it was asked for.
struct RecordingLookup {
    QStringList names;
    TcpClient::HostLookup function()
    {
        return [this](const QString &name) {
            names.append(name);
            return TcpClient::lookUpHost(name);
        };
    }
};

// A port on loopback where nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

class tst_TcpClient : public QObject {
    Q_OBJECT
private slots:
    void resolvesTheName_data();
    void resolvesTheName();
    void unresolvableNameFailsCreateSocket();
    void connectsOnDemandOnePortAtATime();
    void refusedConnectionFailsTheSend();
    void sendsEveryByteCounted_data();
    void sendsEveryByteCounted();
    void replyEndRules_data();
    void replyEndRules();
    void replyTimesOutOnTheClock();

    void signLinkWakesUpSendsAndClosesAfterThePause();
    void signLinkKeepsTheSocketError();

private:
    fixtures::ManualClock m_clock;
};

void tst_TcpClient::resolvesTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QHostAddress>("listenOn");
    QTest::addColumn<QStringList>("lookedUp");

    QTest::newRow("numeric IPv4") << u"127.0.0.1"_s << QHostAddress(QHostAddress::LocalHost) << QStringList();
    QTest::newRow("numeric IPv6") << u"::1"_s << QHostAddress(QHostAddress::LocalHostIPv6) << QStringList();
    QTest::newRow("host name, its IPv4 address") << u"localhost"_s << QHostAddress(QHostAddress::LocalHost)
                                                 << QStringList{u"localhost"_s};
}

void tst_TcpClient::resolvesTheName()
{
    QFETCH(QString, name);
    QFETCH(QHostAddress, listenOn);
    QFETCH(QStringList, lookedUp);

    LoopbackAdapter adapter(listenOn);
    if (!adapter.listening())
        QSKIP("this machine cannot listen on that loopback address");
    RecordingLookup lookup;
    TcpClient client(name, m_clock, lookup.function());
    QVERIFY(client.CreateSocket());
    QCOMPARE(client.address(), listenOn.toString());
    QCOMPARE(lookup.names, lookedUp);

    client.SetPort(adapter.port());
    QVERIFY(client.Send("hello"));
    QTRY_COMPARE(adapter.received(0), QByteArray("hello"));
    QCOMPARE(lookup.names, lookedUp); // the first connection uses the socket made
    QCOMPARE(client.LastError(), TcpClient::NoError);
}

void tst_TcpClient::unresolvableNameFailsCreateSocket()
{
    TcpClient client(u"sign.example"_s, m_clock, [](const QString &) { return std::optional<QString>(); });
    QVERIFY(!client.CreateSocket());
    // Numbered as the Windows Sockets number them: a host that is not found.
    QCOMPARE(client.LastError(), 11001);
}

void tst_TcpClient::connectsOnDemandOnePortAtATime()
{
    LoopbackAdapter first;
    LoopbackAdapter second;
    RecordingLookup lookup;
    TcpClient client(u"localhost"_s, m_clock, lookup.function());
    QVERIFY(client.CreateSocket());
    QCoreApplication::processEvents();
    QCOMPARE(first.connectionCount(), 0);

    client.SetPort(first.port());
    QVERIFY(client.Send("a"));
    QVERIFY(client.Send("b"));
    QTRY_COMPARE(first.received(0), QByteArray("ab"));
    QCOMPARE(first.connectionCount(), 1);

    client.SetPort(second.port());
    QVERIFY(client.Send("c"));
    QTRY_COMPARE(second.received(0), QByteArray("c"));
    QTRY_VERIFY(!first.stillConnected(0));
    QCOMPARE(lookup.names.size(), 2); // the name is resolved again for the new socket

    client.SetPort(first.port());
    QVERIFY(client.Send("d"));
    QTRY_COMPARE(first.received(1), QByteArray("d"));
    QCOMPARE(first.connectionCount(), 2);
}

void tst_TcpClient::refusedConnectionFailsTheSend()
{
    TcpClient client(u"127.0.0.1"_s, m_clock);
    QVERIFY(client.CreateSocket());
    client.SetPort(closedPort());
    QVERIFY(!client.Send("x"));
    QCOMPARE(client.LastError(), 10061);
    // No new attempt on the same port: the send fails at once, the socket not connected.
    QVERIFY(!client.Send("x"));
    QCOMPARE(client.LastError(), 10057);
    QByteArray reply;
    QVERIFY(!client.ReceiveReply(reply, 256));
}

void tst_TcpClient::sendsEveryByteCounted_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("NULs inside") << QByteArray("\x01Z00\0\0AB\0CD\x04", 13);
    QTest::newRow("NUL first") << QByteArray("\0\0\0data", 7);
    QByteArray binary(70000, Qt::Uninitialized);
    for (qsizetype i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 7 % 256);
    QTest::newRow("large binary") << binary;
}

void tst_TcpClient::sendsEveryByteCounted()
{
    QFETCH(QByteArray, bytes);
    LoopbackAdapter adapter;
    TcpClient client(u"127.0.0.1"_s, m_clock);
    QVERIFY(client.CreateSocket());
    client.SetPort(adapter.port());
    QVERIFY(client.Send(bytes));
    QTRY_COMPARE(adapter.received(0).size(), bytes.size());
    QCOMPARE(adapter.received(0), bytes);
}

void tst_TcpClient::replyEndRules_data()
{
    QTest::addColumn<QByteArray>("incoming");
    QTest::addColumn<bool>("hangUp");
    QTest::addColumn<int>("room");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("ended");

    QTest::newRow("EOT") << QByteArray("ABC\x04" "DEF") << false << 256 << QByteArray("ABC\x04") << true;
    QTest::newRow("]$") << QByteArray("]\"Z00]$more") << false << 256 << QByteArray("]\"Z00]$") << true;
    QTest::newRow("$ not after ]") << QByteArray("A$B]x$\x04") << false << 256 << QByteArray("A$B]x$\x04") << true;
    QTest::newRow("two after @") << QByteArray("01@3CX") << false << 256 << QByteArray("01@3C") << true;
    QTest::newRow("@ first") << QByteArray("@3CX") << false << 256 << QByteArray("@3C") << true;
    QTest::newRow("*@ goes on") << QByteArray("*@3C\x04") << false << 256 << QByteArray("*@3C\x04") << true;
    QTest::newRow("NULs skipped anywhere") << QByteArray("\0A\0B\0\x04", 6) << false << 256 << QByteArray("AB\x04")
                                           << true;
    QTest::newRow("skipped NUL keeps *@") << QByteArray("*\0@3\0C\x04", 7) << false << 256 << QByteArray("*@3C\x04")
                                          << true;
    QTest::newRow("room - 1 stored") << QByteArray("ABCDEFG") << false << 4 << QByteArray("ABC") << true;
    QTest::newRow("closed before the end") << QByteArray("AB") << true << 256 << QByteArray("AB") << false;
}

void tst_TcpClient::replyEndRules()
{
    QFETCH(QByteArray, incoming);
    QFETCH(bool, hangUp);
    QFETCH(int, room);
    QFETCH(QByteArray, stored);
    QFETCH(bool, ended);

    LoopbackAdapter adapter;
    TcpClient client(u"127.0.0.1"_s, m_clock);
    QVERIFY(client.CreateSocket());
    client.SetPort(adapter.port());
    QVERIFY(client.Send("?"));
    QTRY_COMPARE(adapter.connectionCount(), 1);
    adapter.answer(incoming);
    if (hangUp)
        adapter.hangUp();

    QByteArray reply("old");
    QCOMPARE(client.ReceiveReply(reply, room), ended);
    QCOMPARE(reply, stored);
    if (hangUp)
        QCOMPARE(client.LastError(), TcpClient::ClosedBySign);
}

void tst_TcpClient::replyTimesOutOnTheClock()
{
    LoopbackAdapter adapter;
    TcpClient client(u"127.0.0.1"_s, m_clock);
    QVERIFY(client.CreateSocket());
    client.SetPort(adapter.port());
    QVERIFY(client.Send("?"));

    const qint64 start = m_clock.elapsedMs();
    QTimer::singleShot(0, this, [this] {
        m_clock.advance(TcpClient::TimeoutMs - 1);
        QTimer::singleShot(0, this, [this] { m_clock.advance(1); });
    });
    QByteArray reply;
    QVERIFY(!client.ReceiveReply(reply, 256));
    QCOMPARE(m_clock.elapsedMs() - start, TcpClient::TimeoutMs);
    QVERIFY(reply.isEmpty());
    QCOMPARE(client.LastError(), 10060);
}

void tst_TcpClient::signLinkWakesUpSendsAndClosesAfterThePause()
{
    LoopbackAdapter adapter;
    auto client = std::make_unique<TcpClient>(u"127.0.0.1"_s, m_clock);
    QVERIFY(client->CreateSocket());
    TcpipSignLink link(std::move(client), m_clock);
    QVERIFY(link.isOpen());
    QVERIFY(link.hasReturnChannel());

    link.setPort(adapter.port());
    link.writeWakeUp();
    QVERIFY(link.write(QByteArray("\x01Z00\x02" "A\0B", 8)));
    QTRY_COMPARE(adapter.received(0), QByteArray(20, '\0') + QByteArray("\x01Z00\x02" "A\0B", 8));
    adapter.answer("]$");
    const tallyhub::SignLink::Reply reply = link.readReply(256);
    QVERIFY(reply.ended);
    QCOMPARE(reply.bytes, QByteArray("]$"));

    const qint64 start = m_clock.elapsedMs();
    bool connectedDuringPause = false;
    QTimer::singleShot(0, this, [&] {
        m_clock.advance(TcpipSignLink::ClosePauseMs - 1);
        QTimer::singleShot(0, this, [&] {
            connectedDuringPause = adapter.stillConnected(0);
            m_clock.advance(1);
        });
    });
    link.close();
    QCOMPARE(m_clock.elapsedMs() - start, TcpipSignLink::ClosePauseMs);
    QVERIFY(connectedDuringPause);
    QVERIFY(!link.isOpen());
    QTRY_VERIFY(!adapter.stillConnected(0));
}

void tst_TcpClient::signLinkKeepsTheSocketError()
{
    auto client = std::make_unique<TcpClient>(u"127.0.0.1"_s, m_clock);
    QVERIFY(client->CreateSocket());
    TcpipSignLink link(std::move(client), m_clock);
    link.setPort(closedPort());
    QVERIFY(!link.write("x"));
    QCOMPARE(link.lastSocketError(), 10061);
}

QTEST_GUILESS_MAIN(tst_TcpClient)
#include "tst_TcpClient.moc"
