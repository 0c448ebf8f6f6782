#include "ConfigureBench.h"

#include "diagnostics/configure/ConfigureLink.h"
#include "diagnostics/configure/TransportTries.h"

#include "tests/fixtures/PortMapping.h"

using namespace diagnostics;
using fixtures::FakeSign;

namespace {

const QByteArray Address = "10.11.11.254";

// Sign 01 holding its IP address; the first `silentTries` reads go unanswered, the others
// are answered with `text` in place of the register's data when one is given.
void answerFromTry(ConfigureBench &b, int silentTries, const QByteArray &text)
{
    b.sign.setRegister("01", "Ui", Address);
    auto tries = std::make_shared<int>(0);
    QObject::connect(&b.sign, &FakeSign::packetReceived, &b.sign, [&b, tries, silentTries, text](const auto &) {
        FakeSign::Answering how;
        how.silent = ++*tries <= silentTries;
        if (!text.isEmpty())
            how.dataInstead = text;
        b.sign.setAnswering("01", how);
    });
}

struct Outcome {
    bool ok = false;
    QByteArray reply;
};

Outcome readIp(ConfigureBench &b)
{
    Outcome outcome;
    b.run([&](ConfigureRun &run) {
        outcome.ok = SendReceiveOnTransport(run, ConfigureFrame(run, "01", 'F', "Ui"), outcome.reply);
    });
    return outcome;
}

// Sets up the link named: a modem not dialled, a network link that is not up, a serial port
// that does not open.
void breakLink(ConfigureBench &b, const QString &route)
{
    if (route == u"modem") {
        b.bench.link.chooseModem();
    } else if (route == u"tcp") {
        b.bench.link.chooseTCPIP();
        b.globals.gIPAddress = QStringLiteral("127.0.0.1");
        b.globals.gPort = QStringLiteral("1"); // nothing listens there
    } else {
        QVERIFY(fixtures::mapComPort(9, QStringLiteral("/nonexistent/tty-of-no-sign")));
        b.globals.gSerialComPort = QStringLiteral("COM9");
    }
}

} // namespace

class tst_TransportTries : public QObject {
    Q_OBJECT
private slots:
    void sendReceiveTries_data();
    void sendReceiveTries();
    void silentTriesArePausedOnTheClock();
    void stopEndsEveryWait();
    void sendGoesOutOnce();
    void missingLinks_data();
    void missingLinks();
};

void tst_TransportTries::sendReceiveTries_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<int>("silentTries");
    QTest::addColumn<QByteArray>("text"); // in place of the register's data
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("sends");
    QTest::addColumn<QByteArray>("lines");

    const QByteArray framed = FakeSign::framedReply("Ui", Address);
    QTest::newRow("answer on the first try") << false << 0 << QByteArray() << true << 1 << QByteArray();
    QTest::newRow("answer on the second try") << false << 1 << QByteArray() << true << 2 << QByteArray();
    QTest::newRow("answer on the third try") << false << 2 << QByteArray() << true << 3 << QByteArray();
    QTest::newRow("answer on the second try over TCP/IP") << true << 1 << QByteArray() << true << 2 << QByteArray();
    QTest::newRow("three silent tries") << false << 3 << QByteArray() << false << 3
                                        << ConfigureBench::lines({"No response from address "});
    QTest::newRow("three silent tries over TCP/IP") << true << 3 << QByteArray() << false << 3
                                                    << ConfigureBench::lines({"No response from address "});
    const QByteArray withError = FakeSign::framedReply("Ui", "error");
    QTest::newRow("lower-case error is shown as it came") << false << 0 << QByteArray("error") << false << 1
                                                          << ConfigureBench::lines({withError});
    QTest::newRow("upper-case Error is a reply") << false << 0 << QByteArray("Error") << true << 1 << QByteArray();
}

void tst_TransportTries::sendReceiveTries()
{
    QFETCH(bool, tcp);
    QFETCH(int, silentTries);
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(int, sends);
    QFETCH(QByteArray, lines);

    ConfigureBench b;
    if (tcp)
        b.bench.useTcp();
    answerFromTry(b, silentTries, text);
    const Outcome outcome = readIp(b);

    QCOMPARE(outcome.ok, ok);
    QCOMPARE(b.sent(), QByteArrayList(sends, "01 FUi"));
    QCOMPARE(b.status(), lines);
    if (ok)
        QCOMPARE(outcome.reply, FakeSign::framedReply("Ui", text.isEmpty() ? Address : text));
}

// Each try waits its 10 s of silence, and 300 ms pass before the next one, also after the last.
void tst_TransportTries::silentTriesArePausedOnTheClock()
{
    ConfigureBench b;
    answerFromTry(b, 3, QByteArray());
    fixtures::ManualClock &clock = b.bench.services.clock;
    QList<qint64> sentAt;
    QObject::connect(
        &b.sign, &FakeSign::packetReceived, &b.sign, [&](const auto&) { sentAt.append(clock.elapsedMs()); });
    readIp(b);
    const qint64 endedAt = clock.elapsedMs();

    QCOMPARE(sentAt.size(), 3);
    QCOMPARE(sentAt[1] - sentAt[0], qint64(10'300));
    QCOMPARE(sentAt[2] - sentAt[1], qint64(10'300));
    QCOMPARE(endedAt - sentAt[2], qint64(10'300));
}

// A Stop pressed before the read (in the wait after a write): every try still sends, its
// wait ends at once with nothing, and the flag stays for the command to find.
void tst_TransportTries::stopEndsEveryWait()
{
    ConfigureBench b;
    answerFromTry(b, 3, QByteArray());
    b.globals.gCancelFlag = true;
    const Outcome outcome = readIp(b);

    QVERIFY(!outcome.ok);
    QCOMPARE(b.sent(), QByteArrayList(3, "01 FUi"));
    QCOMPARE(b.status(), ConfigureBench::lines({"No response from address "}));
    QVERIFY(b.globals.gCancelFlag);
}

void tst_TransportTries::sendGoesOutOnce()
{
    ConfigureBench b;
    b.sign.setRegister("01", "Up", "0000");
    bool ok = false;
    b.run([&](ConfigureRun &run) { ok = SendOnTransport(run, ConfigureFrame(run, "01", 'E', "Up", "0BB9")); });

    QVERIFY(ok);
    QCOMPARE(b.sent(), QByteArrayList{"01 EUp0BB9"});
    QCOMPARE(b.sign.registerData("01", "Up"), QByteArray("0BB9"));
    QVERIFY(b.status().isEmpty());
}

void tst_TransportTries::missingLinks_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("receive"); // SendReceiveOnTransport, else SendOnTransport
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("box");
    for (const bool receive : {false, true}) {
        const char *step = receive ? "send and receive" : "send";
        QTest::addRow("%s: modem not dialled", step) << QStringLiteral("modem") << receive
                                                     << QByteArray("Modem not connected")
                                                     << QStringLiteral("Your modem is not connected.");
        QTest::addRow("%s: no network connection", step) << QStringLiteral("tcp") << receive
                                                         << QByteArray("No TCPIP connection")
                                                         << QStringLiteral("You do not have a TCPIP connection.");
        QTest::addRow("%s: serial port that does not open", step) << QStringLiteral("serial") << receive
                                                                  << QByteArray("Com Port error") << QString();
    }
}

// Nothing reaches the sign, the line says why, once, and the step gives false.
void tst_TransportTries::missingLinks()
{
    QFETCH(QString, route);
    QFETCH(bool, receive);
    QFETCH(QByteArray, line);
    QFETCH(QString, box);

    ConfigureBench b;
    b.sign.setRegister("01", "Ui", Address);
    breakLink(b, route);
    bool ok = true;
    b.run([&](ConfigureRun &run) {
        QByteArray reply;
        ok = receive ? SendReceiveOnTransport(run, ConfigureFrame(run, "01", 'F', "Ui"), reply)
                     : SendOnTransport(run, ConfigureFrame(run, "01", 'E', "Ui", Address));
    });

    QVERIFY(!ok);
    QVERIFY(b.sent().isEmpty());
    QCOMPARE(b.status(), ConfigureBench::lines({line}));
    if (!box.isEmpty()) {
        const auto &shown = b.bench.services.prompter.messages;
        QCOMPARE(std::count_if(shown.begin(), shown.end(), [&](const auto &m) { return m.text == box; }), 1);
        QCOMPARE(shown.last().title, QStringLiteral("Diagnostics"));
    }
    if (route == u"tcp")
        QCOMPARE(b.bench.link.tcpipStatus(), SignLink::TcpipDisconnected);
}

QTEST_MAIN(tst_TransportTries)
#include "tst_TransportTries.moc"
