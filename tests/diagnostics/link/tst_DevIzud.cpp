#include "diagnostics/link/DevIzud.h"
#include "diagnostics/link/DevIzudError.h"
#include "diagnostics/link/VariantValue.h"
#include "platform/WinsockErrorNumber.h"
#include "diagnostics/link/WinsockErrorText.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QSocketNotifier>
#include <QTest>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using diagnostics::DevIzud;
using diagnostics::DevIzudError;

namespace {

constexpr int patience = 20000; // ms; generous, nothing here waits for a real time-out

// Everything an object raises, as readable lines.
class EventLog : public QObject {
public:
    explicit EventLog(DevIzud &socket) : QObject(&socket)
    {
        connect(&socket, &DevIzud::StatusChange, this,
                [this](qint32 state) { events << QStringLiteral("StatusChange %1").arg(state); });
        connect(&socket, &DevIzud::Error, this,
                [this](qint16 number, QString &description, qint32, const QString &source, const QString &,
                       qint32, bool &cancelDisplay) {
                    events << QStringLiteral("Error %1 %2 %3").arg(number).arg(description, source);
                    if (onError)
                        onError(cancelDisplay);
                });
        connect(&socket, qOverload<>(&DevIzud::Connect), this, [this] { events << QStringLiteral("Connect"); });
        connect(&socket, &DevIzud::Closing, this, [this] { events << QStringLiteral("Closing"); });
        connect(&socket, &DevIzud::ConnectionRequest, this, [this](qint32 id) {
            events << QStringLiteral("ConnectionRequest");
            if (onRequest)
                onRequest(id);
        });
        connect(&socket, &DevIzud::DataArrival, this, [this](qint32 n) {
            events << QStringLiteral("DataArrival %1").arg(n);
            if (onData)
                onData(n);
        });
        connect(&socket, &DevIzud::SendProgress, this, [this](qint32 sent, qint32 remaining) {
            progress.append({sent, remaining});
        });
        connect(&socket, &DevIzud::SendComplete, this, [this] { events << QStringLiteral("SendComplete"); });
        connect(&socket, &DevIzud::TextArrival, this, [this](QString &text, qint32 kind, bool raw) {
            events << QStringLiteral("TextArrival %1 %2 %3")
                          .arg(text)
                          .arg(kind)
                          .arg(raw ? QStringLiteral("true") : QStringLiteral("false"));
        });
    }

    QStringList events;
    QList<QPair<qint32, qint32>> progress;
    std::function<void(bool &)> onError;
    std::function<void(qint32)> onRequest;
    std::function<void(qint32)> onData;
};

template <typename F>
QString raisedBy(F &&call)
{
    try {
        call();
    } catch (const DevIzudError &e) {
        return QStringLiteral("%1 %2 %3").arg(e.number()).arg(e.source(), e.description());
    }
    return QStringLiteral("nothing raised");
}

QString raised(qint32 number, const char *source)
{
    return QStringLiteral("%1 %2 %3")
        .arg(number)
        .arg(QString::fromLatin1(source), diagnostics::WinsockErrorText(number));
}

QByteArray received(DevIzud &socket, qint32 maxLength = 0)
{
    QVariant value;
    qint32 type = diagnostics::vbArray + diagnostics::vbByte;
    if (!socket.GetData(value, type, maxLength))
        return QByteArray();
    return value.toByteArray();
}

// A listener, a client connected to it and the object that accepted the connection.
struct Link {
    DevIzud listener;
    DevIzud client;
    DevIzud acceptor;
    EventLog clientLog{client};
    EventLog acceptorLog{acceptor};

    bool open(const QString &host)
    {
        listener.setRemoteHost(host);
        if (!listener.Listen())
            return false;
        QObject::connect(&listener, &DevIzud::ConnectionRequest, &acceptor,
                         [this](qint32 id) { acceptor.Accept(id); });
        if (!client.Connect(host, listener.LocalPort()))
            return false;
        if (!QTest::qWaitFor([&] { return client.State() == 7 && acceptor.State() == 7; }, patience))
            return false;
        clientLog.events.clear();
        acceptorLog.events.clear();
        return true;
    }
};

// A plain system socket for the far end where the test needs to control it closely.
class RawSocket {
public:
    ~RawSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }

    // Bound to loopback; listening only when asked, so that connections to it are refused.
    bool bind(int family, bool listen, int receiveBuffer = 0)
    {
        fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (receiveBuffer > 0)
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_storage address{};
        socklen_t length = 0;
        if (family == AF_INET6) {
            auto *in6 = reinterpret_cast<sockaddr_in6 *>(&address);
            in6->sin6_family = AF_INET6;
            in6->sin6_addr = in6addr_loopback;
            length = sizeof *in6;
        } else {
            auto *in4 = reinterpret_cast<sockaddr_in *>(&address);
            in4->sin_family = AF_INET;
            in4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof *in4;
        }
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0)
            return false;
        if (listen && ::listen(fd, 5) != 0)
            return false;
        length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
        port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6 *>(&address)->sin6_port
                                        : reinterpret_cast<sockaddr_in *>(&address)->sin_port);
        return true;
    }

    // The next connection, non-blocking; -1 when none came.
    int acceptOne()
    {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, patience) != 1)
            return -1;
        const int accepted = ::accept4(fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        return accepted;
    }

    int fd = -1;
    quint16 port = 0;
};

bool ipv6Loopback()
{
    RawSocket probe;
    return probe.bind(AF_INET6, false);
}

void addHosts()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("IPv4") << QStringLiteral("127.0.0.1");
    QTest::newRow("IPv6") << QStringLiteral("::1");
}

#define SKIP_WITHOUT_IPV6(host)                                                                   \
    if ((host).contains(u':') && !ipv6Loopback())                                                 \
    QSKIP("no IPv6 loopback here")

} // namespace

class tst_DevIzud : public QObject {
    Q_OBJECT

private slots:
    void newObject();
    void errorTexts_data();
    void errorTexts();
    void errorNumbers_data();
    void errorNumbers();
    void propertiesRefused();
    void connectAcceptAndClose_data() { addHosts(); }
    void connectAcceptAndClose();
    void peerSendsAndCloses();
    void refusedConnect_data() { addHosts(); }
    void refusedConnect();
    void connectRefusesPreconditions_data();
    void connectRefusesPreconditions();
    void errorBoxOnRequest_data();
    void errorBoxOnRequest();
    void acceptRefusals();
    void unacceptedConnectionIsClosed();
    void listenTwiceAndAddressInUse();
    void udpBindSendReceive_data() { addHosts(); }
    void udpBindSendReceive();
    void partialSendFollowsByteExact();
    void connectionResetIsReported();
    void takingReceivedBytes();
    void receivingStopsAtTheLimit();
    void sendTextFormats_data();
    void sendTextFormats();
    void lineMode();
};

void tst_DevIzud::newObject()
{
    DevIzud socket;
    QCOMPARE(socket.State(), 0);
    QCOMPARE(socket.SocketHandle(), -1);
    QCOMPARE(socket.RemotePort(), 80);
    QCOMPARE(socket.LocalPort(), 0);
    QCOMPARE(socket.Protocol(), 0);
    QCOMPARE(socket.Mode(), 0);
    QCOMPARE(socket.LineChange(), 1);
    QCOMPARE(socket.RemoteHostIP(), QStringLiteral("?"));
    QCOMPARE(socket.RemoteIP(), -1);
    QCOMPARE(socket.RequestIP(), QString());
    QCOMPARE(socket.RequestPort(), 0);
    QCOMPARE(socket.BytesReceived(), 0);
    QVERIFY(socket.requestId() != 0);

    EventLog log(socket);
    QVERIFY(!socket.CloseSocket());
    QCOMPARE(log.events, QStringList());
}

void tst_DevIzud::errorTexts_data()
{
    QTest::addColumn<qint32>("number");
    QTest::addColumn<QString>("text");

    QTest::newRow("6") << 6 << QStringLiteral("Specified event object handle is invalid.");
    QTest::newRow("380") << 380 << QStringLiteral("Invalid property value.");
    QTest::newRow("10035") << 10035 << QStringLiteral("Resource temporarily unavailable.");
    QTest::newRow("10048") << 10048 << QStringLiteral("Address already in use.");
    QTest::newRow("10054") << 10054 << QStringLiteral("Connection reset by peer.");
    QTest::newRow("10061") << 10061 << QStringLiteral("Connection refused.");
    QTest::newRow("10102") << 10102 << QStringLiteral("No more results.");
    QTest::newRow("10110") << 10110 << QStringLiteral("No more results.");
    QTest::newRow("11001") << 11001 << QStringLiteral("Host not found.");
    QTest::newRow("11031") << 11031 << QStringLiteral("Reserved policy QOS element type.");
    QTest::newRow("40006") << 40006
                           << QStringLiteral("Wrong protocol or connection state for the requested transaction or request.");
    QTest::newRow("40017") << 40017 << QStringLiteral("Successful.");
    QTest::newRow("40020") << 40020 << QStringLiteral("Invalid operation at current state.");
    QTest::newRow("40026") << 40026 << QStringLiteral("Wrong protocol for the requested transaction or request.");
    QTest::newRow("unknown") << 12345 << QString();
    QTest::newRow("0") << 0 << QString();
}

void tst_DevIzud::errorTexts()
{
    QFETCH(qint32, number);
    QFETCH(QString, text);
    QCOMPARE(diagnostics::WinsockErrorText(number), text);
}

void tst_DevIzud::errorNumbers_data()
{
    QTest::addColumn<int>("errnoValue");
    QTest::addColumn<qint32>("number");

    QTest::newRow("refused") << ECONNREFUSED << 10061;
    QTest::newRow("would block") << EWOULDBLOCK << 10035;
    QTest::newRow("reset") << ECONNRESET << 10054;
    QTest::newRow("timed out") << ETIMEDOUT << 10060;
    QTest::newRow("address in use") << EADDRINUSE << 10048;
    QTest::newRow("address not available") << EADDRNOTAVAIL << 10049;
    QTest::newRow("host unreachable") << EHOSTUNREACH << 10065;
    QTest::newRow("network unreachable") << ENETUNREACH << 10051;
    QTest::newRow("not connected") << ENOTCONN << 10057;
    QTest::newRow("in progress") << EINPROGRESS << 10036;
    QTest::newRow("no error") << 0 << 0;
    QTest::newRow("no counterpart") << ENOENT << 10107;
}

void tst_DevIzud::errorNumbers()
{
    QFETCH(int, errnoValue);
    QFETCH(qint32, number);
    QCOMPARE(platform::winsockErrorOf(errnoValue), number);
}

void tst_DevIzud::propertiesRefused()
{
    DevIzud socket;
    QCOMPARE(raisedBy([&] { socket.setLocalPort(65536); }), raised(40014, "DevIzud.LocalPort"));
    QCOMPARE(raisedBy([&] { socket.setLocalPort(-1); }), raised(40014, "DevIzud.LocalPort"));
    QCOMPARE(raisedBy([&] { socket.setLocalPort(65535); }), QStringLiteral("nothing raised"));
    QCOMPARE(socket.LocalPort(), 65535);
    QCOMPARE(raisedBy([&] { socket.setRemotePort(65536); }), raised(40014, "DevIzud.RemotePort"));
    QCOMPARE(raisedBy([&] { socket.setLineChange(4); }), raised(40014, "DevIzud.LineChange"));
    for (qint32 kind : {0, 2, 3, 1}) {
        socket.setLineChange(kind);
        QCOMPARE(socket.LineChange(), kind);
    }

    Link link;
    QVERIFY(link.open(QStringLiteral("127.0.0.1")));
    DevIzud &tcp = link.client;
    QCOMPARE(raisedBy([&] { tcp.setRemoteHost(QStringLiteral("127.0.0.2")); }), raised(40020, "DevIzud.RemoteHost"));
    QCOMPARE(raisedBy([&] { tcp.setRemotePort(1); }), raised(40020, "DevIzud.RemotePort"));
    QCOMPARE(raisedBy([&] { tcp.setProtocol(1); }), raised(40020, "DevIzud.Protocol"));
    QCOMPARE(raisedBy([&] { tcp.setLocalPort(1); }), raised(40020, "DevIzud.LocalPort"));
    QCOMPARE(raisedBy([&] { tcp.Listen(); }), raised(40020, "DevIzud.Listen"));
    QCOMPARE(tcp.RemoteHost(), QStringLiteral("127.0.0.1"));

    DevIzud udp;
    udp.setProtocol(DevIzud::ProtocolUdp);
    udp.setRemoteHost(QStringLiteral("127.0.0.1"));
    QVERIFY(udp.Bind(0, QString()));
    udp.setRemoteHost(QStringLiteral("::1"));
    udp.setRemotePort(7);
    QCOMPARE(udp.RemoteHost(), QStringLiteral("::1"));
    QCOMPARE(udp.RemotePort(), 7);
}

void tst_DevIzud::connectAcceptAndClose()
{
    QFETCH(QString, host);
    SKIP_WITHOUT_IPV6(host);

    DevIzud listener;
    DevIzud client;
    DevIzud acceptor;
    EventLog listenerLog(listener);
    EventLog clientLog(client);
    EventLog acceptorLog(acceptor);

    listener.setRemoteHost(host);
    QVERIFY(listener.Listen());
    QCOMPARE(listener.State(), 1);
    const qint32 port = listener.LocalPort();
    QVERIFY(port > 0);
    QCOMPARE(listenerLog.events, QStringList{QStringLiteral("StatusChange 1")});

    QString requestIP;
    qint32 requestPort = 0;
    bool accepted = false;
    listenerLog.onRequest = [&](qint32 id) {
        requestIP = listener.RequestIP();
        requestPort = listener.RequestPort();
        accepted = acceptor.Accept(id);
    };

    QVERIFY(client.Connect(host, port));
    QCOMPARE(clientLog.events, QStringList{QStringLiteral("StatusChange 6")});
    QCOMPARE(client.State(), 6);
    QCOMPARE(client.RemoteHostIP(), host);

    QTRY_COMPARE_WITH_TIMEOUT(clientLog.events,
                              (QStringList{QStringLiteral("StatusChange 6"), QStringLiteral("StatusChange 7"),
                                           QStringLiteral("Connect")}),
                              patience);
    QTRY_COMPARE_WITH_TIMEOUT(acceptorLog.events,
                              (QStringList{QStringLiteral("StatusChange 7"), QStringLiteral("Connect")}), patience);
    QVERIFY(accepted);
    QCOMPARE(listener.RequestIP(), QString());
    QCOMPARE(listener.State(), 1);

    const QString peerText = host.contains(u':') ? QStringLiteral("[%1]:%2").arg(host).arg(port)
                                                 : QStringLiteral("%1:%2").arg(host).arg(port);
    QCOMPARE(client.RemoteHostIP(), peerText);
    QCOMPARE(client.RemotePort(), port);
    QCOMPARE(client.RemoteIP(), host.contains(u':') ? -1 : qint32(0x0100007F));
    QCOMPARE(acceptor.RemotePort(), requestPort);
    QVERIFY(requestIP.startsWith(host.contains(u':') ? QStringLiteral("[::1]:") : QStringLiteral("127.0.0.1:")));
    QCOMPARE(acceptor.RemoteHostIP(), requestIP);
    QCOMPARE(acceptor.LocalPort(), port);

    // Both ways, in the byte form a text goes out in.
    QVERIFY(client.SendData(QStringLiteral("hello")));
    QCOMPARE(clientLog.events.mid(3), (QStringList{QStringLiteral("SendComplete")}));
    QTRY_COMPARE_WITH_TIMEOUT(acceptor.BytesReceived(), 5, patience);
    QVariant text = QString();
    qint32 type = diagnostics::vbArray + diagnostics::vbByte;
    QVERIFY(acceptor.GetData(text, type, 0));
    QCOMPARE(type, diagnostics::vbString);
    QCOMPARE(text, QVariant(QStringLiteral("hello")));
    QCOMPARE(acceptor.BytesReceived(), 0);

    QVERIFY(acceptor.SendData(QByteArray("ok")));
    QTRY_COMPARE_WITH_TIMEOUT(client.BytesReceived(), 2, patience);
    QCOMPARE(received(client), QByteArray("ok"));

    acceptorLog.events.clear();
    clientLog.events.clear();
    QVERIFY(acceptor.CloseSocket());
    QCOMPARE(acceptorLog.events, (QStringList{QStringLiteral("StatusChange 8"), QStringLiteral("StatusChange 0")}));
    QCOMPARE(acceptor.SocketHandle(), -1);
    QCOMPARE(acceptor.LocalPort(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(clientLog.events,
                              (QStringList{QStringLiteral("Closing"), QStringLiteral("StatusChange 8"),
                                           QStringLiteral("StatusChange 0")}),
                              patience);
    QCOMPARE(client.State(), 0);
    QCOMPARE(client.RemotePort(), port); // survives the close
}

void tst_DevIzud::peerSendsAndCloses()
{
    Link link;
    QVERIFY(link.open(QStringLiteral("127.0.0.1")));
    QVERIFY(link.acceptor.SendData(QByteArray("bye!")));
    link.acceptor.CloseSocket();

    QTRY_COMPARE_WITH_TIMEOUT(link.clientLog.events,
                              (QStringList{QStringLiteral("DataArrival 4"), QStringLiteral("Closing"),
                                           QStringLiteral("StatusChange 8"), QStringLiteral("StatusChange 0")}),
                              patience);
    QCOMPARE(link.client.BytesReceived(), 0);
}

void tst_DevIzud::refusedConnect()
{
    QFETCH(QString, host);
    SKIP_WITHOUT_IPV6(host);

    // A bound port that does not listen: connections to it are refused.
    RawSocket closedPort;
    QVERIFY(closedPort.bind(host.contains(u':') ? AF_INET6 : AF_INET, false));

    DevIzud client;
    EventLog log(client);
    QVERIFY(client.Connect(host, closedPort.port));
    QCOMPARE(log.events, QStringList{QStringLiteral("StatusChange 6")});
    QTRY_COMPARE_WITH_TIMEOUT(log.events,
                              (QStringList{QStringLiteral("StatusChange 6"), QStringLiteral("StatusChange 9"),
                                           QStringLiteral("Error 10061 Connection refused. DevIzud.WndProc")}),
                              patience);
    QCOMPARE(client.State(), 6);
    QVERIFY(client.SocketHandle() >= 0);

    log.events.clear();
    QVERIFY(client.CloseSocket());
    QCOMPARE(log.events, (QStringList{QStringLiteral("StatusChange 8"), QStringLiteral("StatusChange 0")}));
}

void tst_DevIzud::connectRefusesPreconditions_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<qint32>("port");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("raise");

    QTest::newRow("port 0") << QStringLiteral("127.0.0.1") << 0 << QStringList{QStringLiteral("StatusChange 9")}
                            << QStringLiteral("nothing raised");
    QTest::newRow("no host") << QString() << 1
                             << QStringList{QStringLiteral("StatusChange 9"),
                                            QStringLiteral("Error 11001 Host not found. DevIzud.Connect")}
                             << QStringLiteral("nothing raised");
    QTest::newRow("the any address") << QStringLiteral("0.0.0.0") << 1 << QStringList{QStringLiteral("StatusChange 6")}
                                     << raised(10049, "DevIzud.ConnectIP");
}

void tst_DevIzud::connectRefusesPreconditions()
{
    QFETCH(QString, host);
    QFETCH(qint32, port);
    QFETCH(QStringList, events);
    QFETCH(QString, raise);

    DevIzud client;
    if (port == 0)
        client.setRemotePort(0);
    EventLog log(client);
    bool result = true;
    QCOMPARE(raisedBy([&] { result = client.Connect(host, port); }), raise);
    QCOMPARE(log.events, events);
    if (raise == QStringLiteral("nothing raised")) {
        QVERIFY(!result);
        QCOMPARE(client.State(), 0);
        QCOMPARE(client.SocketHandle(), -1);
    }
}

void tst_DevIzud::errorBoxOnRequest_data()
{
    QTest::addColumn<bool>("askForBox");
    QTest::newRow("flag left alone") << false;
    QTest::newRow("flag cleared") << true;
}

void tst_DevIzud::errorBoxOnRequest()
{
    QFETCH(bool, askForBox);

    RawSocket closedPort;
    QVERIFY(closedPort.bind(AF_INET, false));
    fixtures::ScriptedPrompter prompter;
    DevIzud client;
    client.setPrompter(&prompter);
    EventLog log(client);
    log.onError = [&](bool &cancelDisplay) {
        QVERIFY(cancelDisplay);
        if (askForBox)
            cancelDisplay = false;
    };
    QVERIFY(client.Connect(QStringLiteral("127.0.0.1"), closedPort.port));
    QTRY_COMPARE_WITH_TIMEOUT(log.events.size(), 3, patience);

    QCOMPARE(prompter.messages.size(), askForBox ? 1 : 0);
    if (askForBox) {
        QCOMPARE(prompter.messages[0].text, QStringLiteral("Connection refused."));
        QCOMPARE(prompter.messages[0].title, QStringLiteral("DevIzud.WndProc"));
        QCOMPARE(prompter.messages[0].icon, platform::Prompter::Icon::Exclamation);
    }
}

void tst_DevIzud::acceptRefusals()
{
    DevIzud acceptor;
    QCOMPARE(raisedBy([&] { acceptor.Accept(0); }), raised(40020, "DevIzud.Accept"));

    qint32 goneId = 0;
    {
        DevIzud gone;
        goneId = gone.requestId();
    }
    QCOMPARE(raisedBy([&] { acceptor.Accept(goneId); }), raised(40014, "DevIzud.Accept"));

    DevIzud idle;
    bool result = true;
    QCOMPARE(raisedBy([&] { result = acceptor.Accept(idle.requestId()); }), QStringLiteral("nothing raised"));
    QVERIFY(!result);
    QCOMPARE(acceptor.State(), 0);
    QCOMPARE(acceptor.SocketHandle(), -1);

    DevIzud open;
    open.setProtocol(DevIzud::ProtocolUdp);
    QVERIFY(open.Bind(0, QString()));
    QCOMPARE(raisedBy([&] { open.Accept(idle.requestId()); }), raised(40020, "DevIzud.Accept"));
}

void tst_DevIzud::unacceptedConnectionIsClosed()
{
    DevIzud listener;
    DevIzud client;
    EventLog listenerLog(listener);
    EventLog clientLog(client);
    QVERIFY(listener.Listen());
    QString requestIP;
    listenerLog.onRequest = [&](qint32) { requestIP = listener.RequestIP(); };

    QVERIFY(client.Connect(QStringLiteral("127.0.0.1"), listener.LocalPort()));
    QTRY_VERIFY_WITH_TIMEOUT(listenerLog.events.contains(QStringLiteral("ConnectionRequest")), patience);
    QVERIFY(requestIP.startsWith(QStringLiteral("127.0.0.1:")));
    QCOMPARE(listener.RequestIP(), QString());
    QCOMPARE(listener.RequestPort(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(client.State(), 0, patience);
    QVERIFY(clientLog.events.contains(QStringLiteral("Closing")));
}

void tst_DevIzud::listenTwiceAndAddressInUse()
{
    DevIzud listener;
    QVERIFY(listener.Listen());
    const qint32 port = listener.LocalPort();
    QVERIFY(listener.Listen());
    QCOMPARE(listener.State(), 1);
    QCOMPARE(listener.LocalPort(), port);

    DevIzud second;
    EventLog log(second);
    second.setLocalPort(port);
    QVERIFY(!second.Listen());
    QCOMPARE(log.events, (QStringList{QStringLiteral("StatusChange 9"),
                                      QStringLiteral("Error 10048 Address already in use. DevIzud.Private_BindSimple")}));
    QCOMPARE(second.State(), 0);
    QCOMPARE(second.SocketHandle(), -1);

    // A UDP object cannot listen: the system's refusal is raised.
    DevIzud udp;
    udp.setProtocol(DevIzud::ProtocolUdp);
    QCOMPARE(raisedBy([&] { udp.Listen(); }), raised(10045, "DevIzud.Listen"));
}

void tst_DevIzud::udpBindSendReceive()
{
    QFETCH(QString, host);
    SKIP_WITHOUT_IPV6(host);

    DevIzud a;
    DevIzud b;
    EventLog logA(a);
    EventLog logB(b);
    a.setProtocol(DevIzud::ProtocolUdp);
    a.setRemoteHost(host);
    QVERIFY(a.Bind(0, QString()));
    QCOMPARE(a.State(), 1);
    QCOMPARE(logA.events, QStringList{QStringLiteral("StatusChange 1")});
    QVERIFY(a.LocalPort() > 0);
    QCOMPARE(a.LocalIP(), host.contains(u':') ? QStringLiteral("::0") : QStringLiteral("0.0.0.0"));

    b.setProtocol(DevIzud::ProtocolUdp);
    b.setRemoteHost(host);
    b.setRemotePort(a.LocalPort());
    QVERIFY(b.SendData(QStringLiteral("ping")));
    QCOMPARE(b.State(), 1); // the send bound it
    QTRY_COMPARE_WITH_TIMEOUT(logA.events.size(), 2, patience);
    QCOMPARE(logA.events.last(), QStringLiteral("DataArrival 4"));

    // The last datagram, whole, as often as asked.
    for (int i = 0; i < 2; ++i) {
        QVariant value;
        qint32 type = diagnostics::vbArray + diagnostics::vbByte;
        QVERIFY(a.GetData(value, type, 2));
        QCOMPARE(value, QVariant(QStringLiteral("ping")));
    }

    a.setRemotePort(b.LocalPort());
    QVERIFY(a.SendData(QByteArray("pong\x80")));
    QTRY_COMPARE_WITH_TIMEOUT(logB.events.size(), 2, patience);
    QCOMPARE(logB.events.last(), QStringLiteral("DataArrival 5"));
    QVariant reply = QString();
    qint32 type = diagnostics::vbString;
    QVERIFY(b.GetData(reply, type, 0));
    QCOMPARE(reply, QVariant(QStringLiteral("pong") + QChar(0x20AC)));

    QVERIFY(a.CloseSocket());
    QCOMPARE(a.State(), 0);
}

void tst_DevIzud::partialSendFollowsByteExact()
{
    RawSocket server;
    QVERIFY(server.bind(AF_INET, true, 4096));
    DevIzud client;
    EventLog log(client);
    QVERIFY(client.Connect(QStringLiteral("127.0.0.1"), server.port));
    const int peer = server.acceptOne();
    QVERIFY(peer >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(client.State(), 7, patience);

    QByteArray payload(4 * 1024 * 1024, Qt::Uninitialized);
    quint32 seed = 12345;
    for (char &byte : payload) {
        seed = seed * 1103515245u + 12345u;
        byte = char(seed >> 23);
    }

    // The far end takes a little at each readiness.
    QByteArray arrived;
    QSocketNotifier reader(peer, QSocketNotifier::Read);
    connect(&reader, &QSocketNotifier::activated, this, [&] {
        char bytes[1000];
        const ssize_t n = ::recv(peer, bytes, sizeof bytes, 0);
        if (n > 0)
            arrived.append(bytes, n);
    });

    QVERIFY(client.SendData(payload));
    QVERIFY(!log.progress.isEmpty());
    QVERIFY2(log.progress.first().second > 0, "the network took everything at once");
    QCOMPARE(log.progress.first().first + log.progress.first().second, payload.size());

    QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), payload.size(), patience);
    QVERIFY(arrived == payload);
    QTRY_VERIFY_WITH_TIMEOUT(log.events.contains(QStringLiteral("SendComplete")), patience);
    QCOMPARE(log.progress.last().second, 0);
    qint64 reported = 0;
    for (const auto &[sent, remaining] : std::as_const(log.progress))
        reported += sent;
    QCOMPARE(reported, payload.size());
    ::close(peer);
}

void tst_DevIzud::connectionResetIsReported()
{
    RawSocket server;
    QVERIFY(server.bind(AF_INET, true));
    DevIzud client;
    EventLog log(client);
    QVERIFY(client.Connect(QStringLiteral("127.0.0.1"), server.port));
    const int peer = server.acceptOne();
    QVERIFY(peer >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(client.State(), 7, patience);
    log.events.clear();

    const linger abort{1, 0};
    ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close(peer);

    QTRY_COMPARE_WITH_TIMEOUT(log.events,
                              (QStringList{QStringLiteral("StatusChange 9"),
                                           QStringLiteral("Error 10054 Connection reset by peer. DevIzud.WndProc")}),
                              patience);
    QTest::qWait(50); // any close that would wrongly follow has its chance
    QCOMPARE(log.events.size(), 2);
    QCOMPARE(client.State(), 7);
    QVERIFY(client.CloseSocket());
}

void tst_DevIzud::takingReceivedBytes()
{
    Link link;
    QVERIFY(link.open(QStringLiteral("127.0.0.1")));
    DevIzud &client = link.client;

    // Each receive reports its own count; what a handler leaves stays, oldest first.
    QVERIFY(link.acceptor.SendData(QByteArray("\x34\x12" "abc")));
    QTRY_COMPARE_WITH_TIMEOUT(link.clientLog.events, QStringList{QStringLiteral("DataArrival 5")}, patience);
    QByteArray takenInHandler;
    link.clientLog.onData = [&](qint32 n) { takenInHandler = received(client, n); };
    QVERIFY(link.acceptor.SendData(QByteArray("xyz")));
    QTRY_COMPARE_WITH_TIMEOUT(link.clientLog.events.size(), 2, patience);
    QCOMPARE(link.clientLog.events.last(), QStringLiteral("DataArrival 3"));
    QCOMPARE(takenInHandler, QByteArray("\x34\x12" "a"));
    QCOMPARE(client.BytesReceived(), 5);

    QVariant value;
    qint32 type = diagnostics::vbLong;
    QVERIFY(client.PeekData(value, type, 2));
    QCOMPARE(value, QVariant::fromValue(qint32(0x6362)));
    QVERIFY(client.PeekData(value, type, 2)); // a value already held decides the type
    QCOMPARE(value, QVariant::fromValue(qint32(0x6362)));
    QCOMPARE(client.BytesReceived(), 5);

    value = QVariant();
    type = 9;
    QCOMPARE(raisedBy([&] { client.GetData(value, type, 0); }), raised(40018, "DevIzud.GetData"));
    QCOMPARE(client.BytesReceived(), 5);

    client.setMode(1);
    QCOMPARE(raisedBy([&] { client.PeekData(value, type, 0); }), raised(40006, "DevIzud.GetData"));
    client.setMode(0);
    QCOMPARE(received(client, 0), QByteArray("bcxyz"));

    QVariant untouched = QStringLiteral("kept");
    type = diagnostics::vbString;
    QVERIFY(!client.GetData(untouched, type, 0));
    QCOMPARE(untouched, QVariant(QStringLiteral("kept")));

    DevIzud closed;
    QCOMPARE(raisedBy([&] { closed.GetData(value, type, 0); }), raised(40006, "DevIzud.GetData"));
    QCOMPARE(raisedBy([&] { closed.SendData(QByteArray("x")); }), raised(40006, "DevIzud.SendData"));
    QCOMPARE(raisedBy([&] { client.SendData(QVariant::fromValue(qint64(1))); }), raised(40018, "DevIzud.SendData"));
    QVERIFY(!client.SendData(QString()));
}

// Bytes nobody takes fill the object up to its limit and no further; once they are taken
// the rest follows, nothing lost.
void tst_DevIzud::receivingStopsAtTheLimit()
{
    Link link;
    QVERIFY(link.open(QStringLiteral("127.0.0.1")));
    QByteArray payload(DevIzud::ReceiveLimit + 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < payload.size(); ++i)
        payload[i] = char(i % 251);
    QVERIFY(link.acceptor.SendData(payload));

    QTRY_COMPARE_WITH_TIMEOUT(link.client.BytesReceived(), DevIzud::ReceiveLimit, patience);
    QTest::qWait(50); // any further receive has its chance
    QCOMPARE(link.client.BytesReceived(), DevIzud::ReceiveLimit);

    QByteArray arrived;
    QTRY_COMPARE_WITH_TIMEOUT((arrived += received(link.client)).size(), payload.size(), patience);
    QVERIFY(arrived == payload);
}

void tst_DevIzud::sendTextFormats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("format");
    QTest::addColumn<qint32>("lineChange");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("UTF-8") << QStringLiteral("A") << 0 << 1 << QByteArray("A\r\n");
    QTest::newRow("units, line end in bytes") << QStringLiteral("A") << 1 << 1 << QByteArray("A\0\r\n", 4);
    QTest::newRow("all in units") << QStringLiteral("A") << 2 << 1 << QByteArray("A\0\r\0\n\0", 6);
    QTest::newRow("NUL line end") << QStringLiteral("A") << 0 << 0 << QByteArray("A\0", 2);
    QTest::newRow("UTF-8, accented") << QString(QChar(0xE9)) << 0 << 2 << QByteArray("\xC3\xA9\n");
}

void tst_DevIzud::sendTextFormats()
{
    QFETCH(QString, text);
    QFETCH(qint32, format);
    QFETCH(qint32, lineChange);
    QFETCH(QByteArray, bytes);

    Link link;
    QVERIFY(link.open(QStringLiteral("127.0.0.1")));
    link.client.setLineChange(lineChange);
    QVERIFY(link.client.SendText(text, format));
    QTRY_COMPARE_WITH_TIMEOUT(link.acceptor.BytesReceived(), qint32(bytes.size()), patience);
    QCOMPARE(received(link.acceptor), bytes);
}

void tst_DevIzud::lineMode()
{
    Link link;
    QVERIFY(link.open(QStringLiteral("127.0.0.1")));
    link.client.setMode(1);

    QVERIFY(link.acceptor.SendData(QByteArray("AB\r\nCD\r\nE")));
    QTRY_COMPARE_WITH_TIMEOUT(link.clientLog.events,
                              (QStringList{QStringLiteral("TextArrival AB 1 false"),
                                           QStringLiteral("TextArrival CD 1 false")}),
                              patience);
    QCOMPARE(link.client.BytesReceived(), 1);

    QVERIFY(link.acceptor.SendData(QByteArray("F\n\xA9\n")));
    QTRY_COMPARE_WITH_TIMEOUT(link.clientLog.events.size(), 4, patience);
    QCOMPARE(link.clientLog.events.mid(2), (QStringList{QStringLiteral("TextArrival EF 2 false"),
                                                        QStringLiteral("TextArrival ") + QChar(0xA9) +
                                                            QStringLiteral(" 2 true")}));
    QCOMPARE(link.client.BytesReceived(), 0);
}

QTEST_GUILESS_MAIN(tst_DevIzud)
#include "tst_DevIzud.moc"
