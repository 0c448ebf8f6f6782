#include "tests/diagnostics/link/ClockRunner.h"
#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/link/CustomCommandSend.h"
#include "diagnostics/link/SignLink.h"

#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/PseudoTerminal.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace diagnostics;
using platform::Prompter;

namespace {

// A sign that takes packets in printable form, as custom commands carry them (the shared fake
// sign reads raw frames only). Once a wrapped packet is in, up to its CR LF, it writes
// `reply`, and `late` a second of the clock after that.
class PrintableSign : public QObject {
public:
    explicit PrintableSign(platform::Clock &clock) : m_lateTimer(clock.createTimer())
    {
        m_lateTimer->setSingleShot(true);
        connect(m_lateTimer.get(), &platform::ClockTimer::timeout, this, [this] {
            if (m_write)
                m_write(late);
        });
    }

    QByteArray reply;
    QByteArray late;
    QByteArray received;

    bool startPty()
    {
        connect(&m_pty, &fixtures::PseudoTerminal::received, this,
                [this](const QByteArray &bytes) { take(bytes, [this](const QByteArray &b) { m_pty.write(b); }); });
        return m_pty.isValid();
    }
    QString ptyPath() const { return m_pty.slavePath(); }

    bool startTcp()
    {
        connect(&m_tcp, &QTcpServer::newConnection, this, [this] {
            QPointer<QTcpSocket> socket = m_tcp.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                take(socket->readAll(), [socket](const QByteArray &b) {
                    if (socket)
                        socket->write(b);
                });
            });
        });
        return m_tcp.listen(QHostAddress::LocalHost);
    }
    quint16 tcpPort() const { return m_tcp.serverPort(); }

private:
    void take(const QByteArray &bytes, std::function<void(const QByteArray &)> write)
    {
        received += bytes;
        if (!received.endsWith("\r\n") || reply.isEmpty())
            return;
        m_write = std::move(write);
        m_write(reply);
        if (!late.isEmpty())
            m_lateTimer->start(1000);
    }

    fixtures::PseudoTerminal m_pty;
    QTcpServer m_tcp;
    std::unique_ptr<platform::ClockTimer> m_lateTimer;
    std::function<void(const QByteArray &)> m_write;
};

struct Bench {
    LinkTestServices services;
    DiagnosticsContext &context = services.context;
    Globals &globals = services.globals;
    SignLink &link = services.context.link;
    PrintableSign sign{services.clock};
    SerialLineClosedFirst closeFirst{link.SaxComm1()};
    ResultsBox results;

    void useSerial(const QString &device)
    {
        QVERIFY(fixtures::mapComPort(3, device));
        link.chooseSerial();
        globals.gSerialComPort = QStringLiteral("COM3");
        globals.gBaudRate = QStringLiteral("9600");
        globals.gDataFormat = QStringLiteral("N,8,1");
    }
    void useTcp()
    {
        QVERIFY(sign.startTcp());
        link.chooseTCPIP();
        globals.gIPAddress = QStringLiteral("127.0.0.1");
        globals.gPort = QString::number(sign.tcpPort());
        globals.gUseUDP = false;
    }
    void runClock(qint64 step, std::function<bool()> when = [] { return true; })
    {
        ::runClock(services.clock, &link, step, std::move(when));
    }
};

const QByteArray readTime = "]!Z01]\"F*]$";
const QByteArray wrappedReadTime = ":FF010064] ] ] ] ] ]!Z01]\"F*]$\r\n";

QByteArray sentLine(const QByteArray &wrapped)
{
    return "\r\n\r\nSent: " + wrapped + "\r\n";
}

enum class Route { Serial, Tcp };

} // namespace

Q_DECLARE_METATYPE(Route)

class tst_CustomCommandSend : public QObject {
    Q_OBJECT
private slots:
    void packetIsThePreambleAndTheText();
    void sendsAndDumpsTheReply_data();
    void sendsAndDumpsTheReply();
    void outcomeLines_data();
    void outcomeLines();
    void refusals_data();
    void refusals();
};

void tst_CustomCommandSend::packetIsThePreambleAndTheText()
{
    QCOMPARE(CustomCommandPacket("]!Z01]\"A\r\nB]$"), QByteArray("] ] ] ] ] ]!Z01]\"A\r\nB]$"));
    QCOMPARE(CustomCommandPacket({}), QByteArray("] ] ] ] ] "));
}

void tst_CustomCommandSend::sendsAndDumpsTheReply_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("serial") << Route::Serial;
    QTest::newRow("tcp") << Route::Tcp;
}

void tst_CustomCommandSend::sendsAndDumpsTheReply()
{
    QFETCH(Route, route);
    Bench bench;
    if (route == Route::Serial) {
        QVERIFY(bench.sign.startPty());
        bench.useSerial(bench.sign.ptyPath());
    } else {
        bench.useTcp();
    }
    bench.sign.reply = "]\"E* @\xE9]$";
    bench.sign.late = "late";
    bench.services.mainResults.append("earlier results");
    bench.globals.gComPortError = true;
    bench.globals.gCancelFlag = true;
    // The reply's end mark ends the wait; only a wait that missed it lets the clock move on
    // and sees the late bytes.
    bench.runClock(10000, [] { return false; });

    StartCustomSend(bench.context);
    SendCustomCommand(bench.context, CustomCommandPacket(readTime), bench.results);

    QCOMPARE(bench.sign.received, wrappedReadTime);
    QCOMPARE(bench.results.text(), sentLine(wrappedReadTime) + "\r\nReturned: ]\"E*[20]@[E9]]$\r\n");
    QCOMPARE(bench.results.caret(), bench.results.text().size());
    QCOMPARE(bench.link.Timer1().interval(), 30000);
    QCOMPARE(bench.services.mainResults.text(), QByteArray());
    QVERIFY(bench.services.prompter.messages.isEmpty());
    if (route == Route::Tcp)
        QVERIFY(bench.link.IsEtherConnected());
}

void tst_CustomCommandSend::outcomeLines_data()
{
    QTest::addColumn<QString>("device");  // empty: COM12, which the control refuses
    QTest::addColumn<QByteArray>("outcome");
    QTest::addColumn<bool>("comPortError");
    QTest::newRow("silent sign") << QStringLiteral("pty") << QByteArray("\r\nNothing returned\r\n") << false;
    QTest::newRow("port that does not open")
        << QStringLiteral("/nonexistent/ttyX") << QByteArray("\r\nCom Port error\r\n") << true;
    QTest::newRow("transport failure text")
        << QString()
        << QByteArray("\r\nReturned: error[20]occurred[20]while[20]sending[20]serially[20]command[20]-[20]invalid"
                      "[20]port.\r\n")
        << false;
}

void tst_CustomCommandSend::outcomeLines()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, outcome);
    QFETCH(bool, comPortError);
    Bench bench;
    if (device == QStringLiteral("pty")) {
        QVERIFY(bench.sign.startPty());
        device = bench.sign.ptyPath();
    }
    bench.useSerial(device);
    if (device.isEmpty())
        bench.globals.gSerialComPort = QStringLiteral("COM12");
    bench.runClock(10000);

    StartCustomSend(bench.context);
    SendCustomCommand(bench.context, CustomCommandPacket(readTime), bench.results);

    QCOMPARE(bench.results.text(), sentLine(wrappedReadTime) + outcome);
    QCOMPARE(bench.globals.gComPortError, comPortError);
}

void tst_CustomCommandSend::refusals_data()
{
    QTest::addColumn<bool>("modem");
    QTest::addColumn<QString>("box");
    QTest::newRow("modem not connected") << true << QStringLiteral("Your modem is not connected.");
    QTest::newRow("no TCP/IP connection") << false << QStringLiteral("You do not have a TCPIP connection.");
}

void tst_CustomCommandSend::refusals()
{
    QFETCH(bool, modem);
    QFETCH(QString, box);
    Bench bench;
    if (modem)
        bench.link.chooseModem();
    else
        bench.link.chooseTCPIP();
    bench.link.setTcpipStatus(SignLink::TcpipConnected);

    SendCustomCommand(bench.context, CustomCommandPacket(readTime), bench.results);

    QCOMPARE(bench.results.text(), QByteArray());
    QCOMPARE(bench.services.prompter.messages.size(), 1);
    const auto &shown = bench.services.prompter.messages.first();
    QCOMPARE(shown.text, box);
    QCOMPARE(shown.icon, Prompter::Icon::Information);
    QCOMPARE(shown.buttons, Prompter::Buttons::Ok);
    QCOMPARE(shown.title, QStringLiteral("Diagnostics"));
    QCOMPARE(bench.link.tcpipStatus(), modem ? SignLink::TcpipConnected : SignLink::TcpipDisconnected);
}

QTEST_GUILESS_MAIN(tst_CustomCommandSend)
#include "tst_CustomCommandSend.moc"
