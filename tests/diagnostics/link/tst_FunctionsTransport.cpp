#include "tests/diagnostics/link/ClockRunner.h"
#include "tests/diagnostics/link/DialledModem.h"
#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/SerialReplyWait.h"
#include "diagnostics/link/SignLink.h"

#include "tests/fixtures/FakeModem.h"
#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"

#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <memory>

using namespace diagnostics;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QByteArray wrapper = ":FF010064";

enum class Route { Serial, Modem, Tcp, Udp };

// The link of the main window with its three transports, a fake sign on a pseudo-terminal
// (COM3), loopback TCP and UDP, and a fake modem; one manual clock for all of them.
struct Bench {
    LinkTestServices services;
    Globals &globals = services.globals;
    SignLink &link = services.context.link;
    FakeSign sign{&services.clock};

    Bench()
    {
        QObject::connect(&sign, &FakeSign::packetReceived, &link, [this] { packetAt = services.clock.elapsedMs(); });
        sign.setRegister("01", "*", "@");
        sign.setRegister("01", "\"", "123456789");
    }
    // Clock time at which the sign took in the last packet; -1 before.
    qint64 packetAt = -1;
    std::unique_ptr<fixtures::FakeModem> modem;
    SerialLineClosedFirst closeFirst{link.SaxComm1()};

    // When the sign wrote the latest piece of a reply sent in pieces (-1: none yet).
    qint64 latestPieceAt(qsizetype total, qsizetype pieceSize, qint64 pauseMs) const
    {
        if (packetAt < 0)
            return -1;
        const qint64 pieces = pieceSize > 0 ? (total + pieceSize - 1) / pieceSize : 1;
        const qint64 written = qMin<qint64>(pieces, (services.clock.elapsedMs() - packetAt) / pauseMs + 1);
        return packetAt + (written - 1) * pauseMs;
    }
    // How many bytes of such a reply the sign has written by now.
    qsizetype bytesWritten(qsizetype total, qsizetype pieceSize, qint64 pauseMs) const
    {
        if (packetAt < 0)
            return 0;
        if (pieceSize <= 0)
            return total;
        const qint64 pieces = (services.clock.elapsedMs() - packetAt) / pauseMs + 1;
        return qsizetype(qMin<qint64>(total, pieces * pieceSize));
    }

    void useSerial()
    {
        QVERIFY(sign.startPty());
        QVERIFY(fixtures::mapComPort(3, sign.ptyPath()));
        link.chooseSerial();
        globals.gSerialComPort = QStringLiteral("COM3");
        globals.gBaudRate = QStringLiteral("9600");
        globals.gDataFormat = QStringLiteral("N,8,1");
    }
    // A fake modem in front of the sign, dialled.
    void useModem() { dialFakeModem(modem, sign, services.context); }
    void use(Route route)
    {
        if (route == Route::Serial)
            useSerial();
        else if (route == Route::Modem)
            useModem();
        else
            useNetwork(route == Route::Udp);
    }
    void useNetwork(bool udp)
    {
        QVERIFY(udp ? sign.startUdp() : sign.startTcp());
        link.chooseTCPIP();
        globals.gIPAddress = QStringLiteral("127.0.0.1");
        globals.gPort = QString::number(udp ? sign.udpPort() : sign.tcpPort());
        globals.gUseUDP = udp;
    }
    void runClock(qint64 step, std::function<bool()> when = [] { return true; })
    {
        ::runClock(services.clock, &link, step, std::move(when));
    }
    // The header of a packet to the sign at `address`, for signs of every type ("Z").
    static QByteArray header(const QByteArray &address) { return BuildPacketHeader("Z", address); }
    static QByteArray read(const QByteArray &address, const QByteArray &label)
    {
        return header(address) + 'F' + label + '\x04';
    }
};

} // namespace

Q_DECLARE_METATYPE(Route)

class tst_FunctionsTransport : public QObject {
    Q_OBJECT
private slots:
    void wrapsPackets();
    void readRoundTrip_data();
    void readRoundTrip();
    void modemRoundTrip();
    void dialSendsTheInitialisationText_data();
    void dialSendsTheInitialisationText();
    void timeOutCountsSilence_data();
    void timeOutCountsSilence();
    void timeOutRestartsOnEveryPiece();
    void serialTerminators_data();
    void serialTerminators();
    void tcpEndMarksArePerPiece_data();
    void tcpEndMarksArePerPiece();
    void endlessReplyIsAFailure_data();
    void endlessReplyIsAFailure();
    void udpTakesRepliesOnlyFromTheSign();
    void cancelEndsTheWait();
    void replyHoldingErrorIsNoFailure();
    void portThatDoesNotOpen();
    void invalidPortIsAFailure();
    void sendOnlyRoutines_data();
    void sendOnlyRoutines();
    void sendOnModemWithoutLineReportsFailure();
    void refusedConnectionTimesOutWithEthernetError();
    void portTextThatIsNoNumber_data();
    void portTextThatIsNoNumber();
};

void tst_FunctionsTransport::wrapsPackets()
{
    QCOMPARE(WrapPacket("abc"), QByteArray(":FF010064abc\r\n"));
    QCOMPARE(WrapPacket(QByteArray()), QByteArray(":FF010064\r\n"));
}

void tst_FunctionsTransport::readRoundTrip_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("serial") << Route::Serial;
    QTest::newRow("tcp") << Route::Tcp;
    QTest::newRow("udp") << Route::Udp;
}

void tst_FunctionsTransport::readRoundTrip()
{
    QFETCH(Route, route);
    Bench bench;
    bench.use(route);

    const QByteArray packet = Bench::read("01", "*");
    QByteArray sent = packet;
    const LinkReply reply = route == Route::Serial ? bench.link.serial().SendReceiveSerially(sent)
                                                   : bench.link.tcpip().SendReceiveWithTCPIP(sent);

    QCOMPARE(sent, wrapper + packet + "\r\n");
    QVERIFY(!reply.failed);
    QCOMPARE(reply.text, FakeSign::framedReply("*", "@"));
    QCOMPARE(bench.sign.packets().size(), 1);
    QCOMPARE(bench.sign.packets().first().raw, sent);
    QVERIFY(bench.sign.packets().first().wellFormed);
    QVERIFY(!bench.globals.gComPortError);
    QVERIFY(!bench.globals.gCancelFlag);
    if (route == Route::Serial) {
        QVERIFY(!bench.link.SaxComm1().portOpen());
    } else {
        QVERIFY(bench.link.IsEtherConnected());
        QCOMPARE(bench.link.tcpipStatus(), SignLink::TcpipConnected);
        QCOMPARE(bench.link.connectTcpipCaption(), SignLink::DisconnectTcpip);
        QCOMPARE(bench.link.status(), QString());
    }
    QVERIFY(bench.services.prompter.messages.isEmpty());
}

void tst_FunctionsTransport::modemRoundTrip()
{
    Bench bench;
    bench.useModem();
    platform::SerialControl &port = bench.link.SaxComm1();

    const QByteArray packet = Bench::read("01", "\"");
    QByteArray sent = packet;
    const LinkReply reply = bench.link.modem().SendReceiveWithModem(sent);
    QCOMPARE(sent, wrapper + packet + "\r\n");
    QCOMPARE(reply.text, FakeSign::framedReply("\"", "123456789"));
    QVERIFY(port.portOpen()); // the line stays up between sends

    bench.runClock(100);
    QByteArray beep = Bench::header("01") + "E(1\x04";
    QVERIFY(bench.link.modem().SendWithModem(beep));
    QTRY_COMPARE(bench.sign.packets().size(), 2);
    QCOMPARE(bench.sign.packets().last().raw, wrapper + Bench::header("01") + "E(1\x04\r\n");
}

void tst_FunctionsTransport::timeOutCountsSilence_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("waited");
    QTest::newRow("serial, 0 is 10 s") << Route::Serial << 0 << 10000;
    QTest::newRow("serial, 2000") << Route::Serial << 2000 << 2000;
    QTest::newRow("tcp, 0 is 10 s") << Route::Tcp << 0 << 10000;
    QTest::newRow("tcp, 2000") << Route::Tcp << 2000 << 2000;
}

void tst_FunctionsTransport::timeOutCountsSilence()
{
    QFETCH(Route, route);
    QFETCH(int, timeout);
    QFETCH(int, waited);
    Bench bench;
    if (route == Route::Serial)
        bench.useSerial();
    else
        bench.useNetwork(false);
    bench.sign.staySilent("01");
    if (route == Route::Tcp) {
        bench.link.MakeTcpipConnection(); // the connection itself takes no clock time
        QVERIFY(bench.link.IsEtherConnected());
    }

    bool earlyTimeOut = true;
    QTimer::singleShot(20, &bench.link, [&] {
        bench.services.clock.advance(waited - 1);
        earlyTimeOut = bench.globals.gReplyTimedOut;
        QTimer::singleShot(20, &bench.link, [&] { bench.services.clock.advance(1); });
    });
    QByteArray sent = Bench::read("01", "*");
    const qint64 start = bench.services.clock.elapsedMs();
    const LinkReply reply = route == Route::Serial ? bench.link.serial().SendReceiveSerially(sent, qint16(timeout))
                                                   : bench.link.tcpip().SendReceiveWithTCPIP(sent, qint16(timeout));
    QVERIFY(!earlyTimeOut);
    QVERIFY(bench.globals.gReplyTimedOut);
    QCOMPARE(bench.services.clock.elapsedMs() - start, qint64(waited));
    QCOMPARE(reply.text, QByteArray());
    QVERIFY(!reply.failed);
    QCOMPARE(bench.sign.packets().size(), 1);
}

void tst_FunctionsTransport::timeOutRestartsOnEveryPiece()
{
    // Five pieces, 1500 ms apart: 6000 ms in all, against a time-out of 2000 ms of silence.
    Bench bench;
    bench.useSerial();
    const QByteArray whole = FakeSign::framedReply("*", "@");
    bench.sign.answerInPieces("01", 2, 1500);
    // The clock moves only once the wait has taken in the latest piece, which it shows by
    // having restarted its time-out at that piece's time.
    bench.runClock(100, [&] {
        const qint64 latest = bench.latestPieceAt(whole.size(), 2, 1500);
        const auto due = bench.services.clock.dueOf(bench.link.Timer1());
        return latest >= 0 && due && *due >= latest + 2000;
    });
    QByteArray sent = Bench::read("01", "*");
    const LinkReply reply = bench.link.serial().SendReceiveSerially(sent, 2000);
    QCOMPARE(reply.text, whole);
    QVERIFY(!bench.globals.gReplyTimedOut);
    QCOMPARE(bench.services.clock.elapsedMs(), qint64((whole.size() + 1) / 2 - 1) * 1500);
}

void tst_FunctionsTransport::serialTerminators_data()
{
    QTest::addColumn<QByteArray>("terminator");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("EOT by default, anywhere") << QByteArray() << QByteArray("ab\x04" "cd") << 0
                                              << QByteArray("ab\x04" "cd");
    QTest::newRow("]$ split over two reads") << QByteArray("]$") << QByteArray("xyz]$") << 4 << QByteArray("xyz]$");
    QTest::newRow("EOT is no end when ]$ is asked") << QByteArray("]$") << QByteArray("a\x04" "b]$") << 2
                                                    << QByteArray("a\x04" "b]$");
}

void tst_FunctionsTransport::serialTerminators()
{
    QFETCH(QByteArray, terminator);
    QFETCH(QByteArray, answer);
    QFETCH(int, pieceSize);
    QFETCH(QByteArray, reply);
    Bench bench;
    bench.useSerial();
    FakeSign::Answering answering;
    answering.replaceWith = answer;
    answering.pieceSize = pieceSize;
    answering.pauseMs = 100;
    bench.sign.setAnswering("01", answering);
    bench.runClock(50);
    QByteArray sent = Bench::read("01", "*");
    const LinkReply got = bench.link.serial().SendReceiveSerially(sent, 5000, terminator);
    QCOMPARE(got.text, reply);
    QVERIFY(!bench.globals.gReplyTimedOut);
}

void tst_FunctionsTransport::tcpEndMarksArePerPiece_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<bool>("timesOut");
    QTest::newRow("ACK alone") << QByteArray("\x06") << 0 << false;
    QTest::newRow("]$ in one piece") << QByteArray("ok]$") << 0 << false;
    QTest::newRow("]$ split over two pieces") << QByteArray("ok]$") << 3 << true;
}

void tst_FunctionsTransport::tcpEndMarksArePerPiece()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, pieceSize);
    QFETCH(bool, timesOut);
    Bench bench;
    bench.useNetwork(false);
    FakeSign::Answering answering;
    answering.replaceWith = answer;
    answering.pieceSize = pieceSize;
    answering.pauseMs = 100;
    bench.sign.setAnswering("01", answering);
    bench.link.MakeTcpipConnection();
    // The clock waits while a piece the sign wrote has not come in yet.
    bench.runClock(50, [&] {
        return bench.link.tcpip().reply().size() >= bench.bytesWritten(answer.size(), pieceSize, 100);
    });
    QByteArray sent = Bench::read("01", "*");
    const LinkReply got = bench.link.tcpip().SendReceiveWithTCPIP(sent, 3000);
    QCOMPARE(got.text, answer);
    QCOMPARE(bench.globals.gReplyTimedOut, timesOut);
}

void tst_FunctionsTransport::endlessReplyIsAFailure_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QByteArray>("failure");
    QTest::addColumn<QString>("routine");
    QTest::newRow("serial") << Route::Serial
                            << QByteArray("error occurred while sending serially command - reply too long.")
                            << QStringLiteral("SendReceiveSerially");
    QTest::newRow("modem") << Route::Modem << QByteArray("error occurred while sending with modem - reply too long.")
                           << QStringLiteral("SendReceiveWithModem");
    QTest::newRow("tcp") << Route::Tcp << QByteArray("error occurred while sending with TCPIP - reply too long.")
                         << QStringLiteral("SendReceiveWithTCPIP");
}

// A peer that sends on and on without the end of a reply. The clock stands still, so no
// time-out ends the wait; only the bound can (or Cancel, should a fault keep it going).
void tst_FunctionsTransport::endlessReplyIsAFailure()
{
    QFETCH(Route, route);
    QFETCH(QByteArray, failure);
    QFETCH(QString, routine);
    Bench bench;
    bench.use(route);
    FakeSign::Answering answering;
    answering.replaceWith = QByteArray(MaxReplyBytes + 64 * 1024, 'x');
    bench.sign.setAnswering("01", answering);
    QTimer::singleShot(30000, &bench.link, [&bench] { bench.globals.gCancelFlag = true; });

    QByteArray sent = Bench::read("01", "*");
    const LinkReply got = bench.link.chosen().sendReceive(sent);
    QVERIFY(got.failed);
    QCOMPARE(got.text, failure);
    QVERIFY(bench.globals.gCancelFlag);
    QVERIFY(!bench.globals.gReplyTimedOut);
    QVERIFY(bench.link.tcpip().reply().size() <= MaxReplyBytes);
    QCOMPARE(bench.services.prompter.messages.size(), 1);
    const auto &box = bench.services.prompter.messages.first();
    QVERIFY2(box.text.startsWith(QStringLiteral("14\r\nOut of string space")), qPrintable(box.text));
    QVERIFY(box.text.endsWith(QStringLiteral("\r\n\r\nGenerated in: Functions, ") + routine
                              + QStringLiteral(" function")));
    QCOMPARE(bench.link.SaxComm1().portOpen(), route == Route::Modem); // the modem line stays up
}

void tst_FunctionsTransport::udpTakesRepliesOnlyFromTheSign()
{
    Bench bench;
    bench.useNetwork(true);
    bench.sign.answerLate("01", 500);
    bench.link.MakeTcpipConnection();
    QVERIFY(bench.link.IsEtherConnected());
    // Another sender on the sign's machine, at another port, with a text that ends like a
    // reply; it sends as soon as the sign has the packet, and the sign answers later.
    QUdpSocket stranger;
    QVERIFY(stranger.bind(QHostAddress::LocalHost, 0));
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &stranger, [&] {
        stranger.writeDatagram(FakeSign::framedReply("*", "stray"), QHostAddress::LocalHost,
                               quint16(bench.link.Winsock1().LocalPort()));
    });
    int arrivals = 0;
    QObject::connect(&bench.link.Winsock1(), &DevIzud::DataArrival, &stranger, [&arrivals] { ++arrivals; });
    bench.runClock(100, [&arrivals] { return arrivals > 0; });

    QByteArray sent = Bench::read("01", "*");
    const LinkReply got = bench.link.tcpip().SendReceiveWithTCPIP(sent);
    QVERIFY(!got.failed);
    QCOMPARE(got.text, FakeSign::framedReply("*", "@"));
    QCOMPARE(arrivals, 2);
    QVERIFY(!bench.globals.gReplyTimedOut);
}

void tst_FunctionsTransport::cancelEndsTheWait()
{
    Bench bench;
    bench.useSerial();
    bench.sign.answerInPieces("01", 3, 1000);
    bench.runClock(200, [&] { return bench.services.clock.elapsedMs() < 1000; });
    QTimer::singleShot(50, &bench.link, [&bench] { bench.globals.gCancelFlag = true; });
    QByteArray sent = Bench::read("01", "*");
    const LinkReply got = bench.link.serial().SendReceiveSerially(sent);
    QVERIFY(bench.globals.gCancelFlag);
    QVERIFY(!bench.globals.gReplyTimedOut);
    QVERIFY(FakeSign::framedReply("*", "@").startsWith(got.text)); // what came so far
    QVERIFY(got.text.size() < FakeSign::framedReply("*", "@").size());
}

void tst_FunctionsTransport::replyHoldingErrorIsNoFailure()
{
    Bench bench;
    bench.useSerial();
    bench.sign.answerWithText("01", "error in file");
    QByteArray sent = Bench::read("01", "*");
    const LinkReply got = bench.link.serial().SendReceiveSerially(sent);
    QVERIFY(!got.failed);
    QCOMPARE(got.text, FakeSign::framedReply("*", "error in file"));
}

void tst_FunctionsTransport::portThatDoesNotOpen()
{
    Bench bench;
    QVERIFY(fixtures::mapComPort(5, QStringLiteral("/nonexistent/ttyX")));
    bench.globals.gSerialComPort = QStringLiteral("COM5");
    bench.globals.gBaudRate = QStringLiteral("9600");
    bench.globals.gDataFormat = QStringLiteral("N,8,1");
    QByteArray sent = Bench::read("01", "*");
    const LinkReply got = bench.link.serial().SendReceiveSerially(sent);
    QVERIFY(bench.globals.gComPortError);
    QVERIFY(!got.failed);
    QCOMPARE(got.text, QByteArray());
    QCOMPARE(bench.services.prompter.messages.size(), 1);
    const auto &box = bench.services.prompter.messages.first();
    QVERIFY(box.text.startsWith(QStringLiteral("Could not open the port.\r\n")));
    QVERIFY(box.text.size() > QStringLiteral("Could not open the port.\r\n").size());
    QCOMPARE(box.icon, Prompter::Icon::Critical);
    QCOMPARE(box.title, QStringLiteral("Diagnostics"));

    bench.globals.gComPortError = false;
    QByteArray again = Bench::read("01", "*");
    QVERIFY(!bench.link.serial().SendSerially(again));
    QVERIFY(bench.globals.gComPortError);
}

void tst_FunctionsTransport::invalidPortIsAFailure()
{
    Bench bench;
    bench.globals.gSerialComPort = QStringLiteral("COM12");
    bench.globals.gBaudRate = QStringLiteral("9600");
    bench.globals.gDataFormat = QStringLiteral("N,8,1");
    QByteArray sent = Bench::read("01", "*");
    const LinkReply got = bench.link.serial().SendReceiveSerially(sent);
    QVERIFY(got.failed);
    QCOMPARE(got.text, QByteArray("error occurred while sending serially command - invalid port."));
    QVERIFY(bench.globals.gCancelFlag);
    QCOMPARE(bench.services.prompter.messages.size(), 1);
    QVERIFY(bench.services.prompter.messages.first().text.startsWith(QStringLiteral("8002\r\n")));
    QVERIFY(bench.services.prompter.messages.first().text.endsWith(
        QStringLiteral("\r\n\r\nGenerated in: Functions, SendReceiveSerially function")));

    // Settings the control refuses are any other failure.
    bench.globals.gCancelFlag = false;
    bench.globals.gSerialComPort = QStringLiteral("COM1");
    bench.globals.gBaudRate.clear();
    QByteArray again = Bench::read("01", "*");
    QCOMPARE(bench.link.serial().SendReceiveSerially(again).text,
             QByteArray("error occurred while sending serially command."));
}

void tst_FunctionsTransport::sendOnlyRoutines_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("serial") << Route::Serial;
    QTest::newRow("tcp") << Route::Tcp;
    QTest::newRow("udp") << Route::Udp;
}

void tst_FunctionsTransport::sendOnlyRoutines()
{
    QFETCH(Route, route);
    Bench bench;
    bench.use(route);
    bench.runClock(100);
    const QByteArray packet = Bench::header("00") + "E,\x04";
    QByteArray sent = packet;
    const qint64 start = bench.services.clock.elapsedMs();
    QVERIFY(route == Route::Serial ? bench.link.serial().SendSerially(sent)
                                   : bench.link.tcpip().SendWithTCPIP(sent));
    QCOMPARE(sent, wrapper + packet + "\r\n");
    QTRY_COMPARE(bench.sign.packets().size(), 1);
    QCOMPARE(bench.sign.packets().first().raw, sent);
    if (route == Route::Serial) {
        QVERIFY(bench.services.clock.elapsedMs() - start >= 2000); // the sign is given its pause
        QVERIFY(!bench.link.SaxComm1().portOpen());
    }
    QCOMPARE(bench.services.mainResults.text(), QByteArray());
}

void tst_FunctionsTransport::dialSendsTheInitialisationText_data()
{
    QTest::addColumn<QString>("init");
    QTest::addColumn<QList<QByteArray>>("commands");
    QTest::addColumn<QByteArray>("dialled");
    QTest::newRow("a command of its own") << u"ATZ"_qs << QList<QByteArray>{"ATZ", "ATDT9,5551234"}
                                          << QByteArray("T9,5551234");
    QTest::newRow("none") << QString() << QList<QByteArray>{"ATDT9,5551234"} << QByteArray("T9,5551234");
    QTest::newRow("itself the dial command") << u"ATDP"_qs << QList<QByteArray>{"ATDP9,5551234"}
                                             << QByteArray("P9,5551234");
    QTest::newRow("the dial command in lower case") << u"atdt"_qs << QList<QByteArray>{"atdt9,5551234"}
                                                    << QByteArray("t9,5551234");
}

void tst_FunctionsTransport::dialSendsTheInitialisationText()
{
    QFETCH(QString, init);
    QFETCH(QList<QByteArray>, commands);
    QFETCH(QByteArray, dialled);
    Bench bench;
    fixtures::FakeModem modem(&bench.sign);
    SerialLineClosedFirst closeFirst{bench.link.SaxComm1()};
    QVERIFY(modem.start());
    bench.link.chooseModem();
    bench.globals.gModemComPort = modem.path();
    bench.globals.gBaudRate = u"9600"_qs;
    bench.globals.gDataFormat = u"N,8,1"_qs;
    bench.globals.gInitString = init;
    bench.globals.gDialPrefix = u"9,"_qs;
    bench.globals.gPhoneNumber = u"5551234"_qs;

    QVERIFY(bench.link.modem().Dial());
    QVERIFY(bench.globals.gModemConnected);
    QCOMPARE(bench.link.modemStatus(), SignLink::ModemConnected);
    QCOMPARE(modem.commands(), commands);
    QCOMPARE(modem.lastDial(), dialled);
}

void tst_FunctionsTransport::sendOnModemWithoutLineReportsFailure()
{
    Bench bench;
    bench.link.chooseModem();
    QByteArray sent = Bench::read("01", "*");
    QVERIFY(!bench.link.modem().SendWithModem(sent));
    QCOMPARE(bench.services.mainResults.text(), QByteArray("\r\nError occurred while sending with modem."));
    QVERIFY(!bench.globals.gCancelFlag);
    QVERIFY(bench.services.prompter.messages.first().text.endsWith(
        QStringLiteral("Generated in: Functions, SendWithModem function")));

    QByteArray again = Bench::read("01", "*");
    const LinkReply got = bench.link.modem().SendReceiveWithModem(again);
    QVERIFY(got.failed);
    QCOMPARE(got.text, QByteArray("error occurred while sending with modem."));
    QVERIFY(bench.globals.gCancelFlag);
}

void tst_FunctionsTransport::refusedConnectionTimesOutWithEthernetError()
{
    quint16 unused = 0;
    {
        FakeSign gone;
        QVERIFY(gone.startTcp());
        unused = gone.tcpPort(); // nobody listens there once it is gone
    }
    Bench bench;
    bench.link.chooseTCPIP();
    bench.globals.gIPAddress = QStringLiteral("127.0.0.1");
    bench.globals.gPort = QString::number(unused);
    bench.runClock(500, [&] { return bench.services.mainResults.text().contains("Ethernet Error"); });
    bench.link.MakeTcpipConnection();
    QVERIFY(!bench.link.IsEtherConnected());
    QVERIFY(bench.services.mainResults.text().startsWith("!! Ethernet Error> 10061 '"));
    QVERIFY(bench.services.mainResults.text().endsWith("'\r\n"));
    QCOMPARE(bench.services.prompter.messages.size(), 1);
    QCOMPARE(bench.services.prompter.messages.first().text, QStringLiteral("A TCPIP connection could not be made."));
    QCOMPARE(bench.services.prompter.messages.first().icon, Prompter::Icon::Information);
    QCOMPARE(bench.link.tcpipStatus(), SignLink::TcpipDisconnected);
    QCOMPARE(bench.link.status(), QString());
    QVERIFY(bench.globals.gConnectTimedOut);
}

void tst_FunctionsTransport::portTextThatIsNoNumber_data()
{
    QTest::addColumn<QString>("port");
    QTest::newRow("empty") << QString();
    QTest::newRow("not a number") << u"nan"_qs;
    QTest::newRow("infinite") << u"inf"_qs;
}

void tst_FunctionsTransport::portTextThatIsNoNumber()
{
    QFETCH(QString, port);
    Bench bench;
    bench.useNetwork(false);
    bench.globals.gPort = port;
    bench.link.MakeTcpipConnection();
    QVERIFY(!bench.link.IsEtherConnected());
    QCOMPARE(bench.services.prompter.messages.size(), 1);
    QCOMPARE(bench.services.prompter.messages.first().text,
             QStringLiteral("13\r\nType mismatch\r\n\r\nGenerated in: frmDiagnostics, MakeTcpipConnection function"));
    QCOMPARE(bench.services.prompter.messages.first().icon, Prompter::Icon::Information);
    QCOMPARE(bench.link.status(), QString());
}

QTEST_GUILESS_MAIN(tst_FunctionsTransport)
#include "tst_FunctionsTransport.moc"
