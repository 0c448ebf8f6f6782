#include "SelectAddressesBench.h"

#include "diagnostics/link/Globals.h"

#include <QFile>

using namespace diagnostics;
using namespace Qt::StringLiterals;
using Bench = SelectAddressesBench;
using Window = SelectAddressesWindow;
using platform::Prompter;
namespace key = settings::key;

namespace {

enum class Request { Beep, ClearMemory, Reset };
enum class Route { Serial, Tcp };

// One frame as it reaches the sign: the wrapper, five NUL, SOH, type code, address, STX,
// the command, EOT, CR LF.
QByteArray frame(const QByteArray &typeCode, const QByteArray &address, const QByteArray &command)
{
    return ":FF010064" + QByteArray(5, '\0') + '\x01' + typeCode + address + '\x02' + command + '\x04' + "\r\n";
}

QByteArray frames(const QByteArray &typeCode, const QList<QByteArray> &addresses, const QByteArray &command)
{
    QByteArray all;
    for (const QByteArray &address : addresses)
        all += frame(typeCode, address, command);
    return all;
}

void setPending(Bench &bench, Request request)
{
    bench.globals.gPendingBeep = request == Request::Beep;
    bench.globals.gPendingClearMemory = request == Request::ClearMemory;
    bench.globals.gPendingReset = request == Request::Reset;
}

bool nothingPending(const Bench &bench)
{
    const Globals &g = bench.globals;
    return !g.gPendingBeep && !g.gPendingClearMemory && !g.gPendingReset && !g.gPendingDetermineModel;
}

const QString ClearMemoryQuestion =
    u"Are you sure you want to clear the signs memory?  All running messages will be erased."_s;

} // namespace

class tst_SignCommands : public QObject {
    Q_OBJECT
private slots:
    void sendsFrames_data();
    void sendsFrames();
    void clearMemoryAnsweredNo();
    void walkEnds_data();
    void walkEnds();
    void shortAddressEntryRefused_data();
    void shortAddressEntryRefused();
};

void tst_SignCommands::sendsFrames_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("list"); // empty: All Addresses
    QTest::addColumn<int>("typeCodeRow"); // chosen before OK; -1: none
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("results");

    QTest::newRow("reset, all, serial")
        << Request::Reset << Route::Serial << QString() << -1 << frame("Z", "00", "E,")
        << QByteArray("Reset sent to all addresses.\r\nDone\r\n");
    QTest::newRow("clear memory, all, tcp")
        << Request::ClearMemory << Route::Tcp << QString() << -1 << frame("Z", "00", "E$")
        << QByteArray("Clear Memory sent to all addresses.\r\nDone\r\n");
    QTest::newRow("beep, all, tcp, type code 1")
        << Request::Beep << Route::Tcp << QString() << 5 << frame("1", "00", "E(1")
        << QByteArray("Beep sent to all addresses.\r\nDone\r\n");
    QTest::newRow("reset, list, serial")
        << Request::Reset << Route::Serial << u"01,02,"_s << -1 << frames("Z", {"01", "02"}, "E,")
        << QByteArray("Reset\r\nReset sent to address 01\r\nReset sent to address 02\r\nDone\r\n");
    QTest::newRow("clear memory, list, serial")
        << Request::ClearMemory << Route::Serial << u"7F,"_s << -1 << frame("Z", "7F", "E$")
        << QByteArray("Clear Memory\r\nClear Memory sent to address 7F\r\nDone\r\n");
    QTest::newRow("beep, list with 00 and a repeat, tcp, space type code")
        << Request::Beep << Route::Tcp << u"0A,00,0A,"_s << 40 << frames(" ", {"0A", "00", "0A"}, "E(1")
        << QByteArray("Beep\r\nBeep sent to address 0A\r\nBeep sent to address 00\r\nBeep sent to address 0A\r\n"
                      "Done\r\n");
}

void tst_SignCommands::sendsFrames()
{
    QFETCH(Request, request);
    QFETCH(Route, route);
    QFETCH(QString, list);
    QFETCH(int, typeCodeRow);
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, results);
    Bench bench;
    if (list.isEmpty())
        bench.storeSelection(u"0"_s, u"05,"_s);
    else
        bench.storeSelection(QString::number(list.count(u',')), list);
    if (route == Route::Serial)
        bench.useSerial();
    else
        bench.useTcp();
    setPending(bench, request);

    Window w{bench.context};
    const int result = confirmModally(w, [typeCodeRow](Window &window) {
        if (typeCodeRow >= 0)
            Window::choose(window.cboTypeCode(), typeCodeRow);
    });

    QCOMPARE(result, int(QDialog::Accepted));
    QTRY_COMPARE(bench.sign.receivedBytes(), sent);
    QCOMPARE(bench.results(), results);
    QCOMPARE(bench.boxes(), request == Request::ClearMemory ? QStringList{ClearMemoryQuestion} : QStringList{});
    QVERIFY(nothingPending(bench));
    QCOMPARE(bench.mainButtonsEnabled, 1);
    QFile log(bench.globals.gLogFilePath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains(results));
}

void tst_SignCommands::clearMemoryAnsweredNo()
{
    Bench bench;
    bench.storeSelection(u"0"_s, QString());
    bench.useSerial();
    setPending(bench, Request::ClearMemory);
    bench.services.prompter.answers.enqueue(Prompter::Answer::No);
    Window w{bench.context};
    confirmModally(w);
    QCOMPARE(bench.services.prompter.messages.size(), 1);
    const auto &question = bench.services.prompter.messages.first();
    QCOMPARE(question.text, ClearMemoryQuestion);
    QCOMPARE(question.buttons, Prompter::Buttons::YesNo);
    QCOMPARE(question.icon, Prompter::Icon::None);
    QCOMPARE(bench.results(), QByteArray("Clear Memory\r\nDone\r\n"));
    QVERIFY(bench.sign.receivedBytes().isEmpty());
    QVERIFY(nothingPending(bench));
}

void tst_SignCommands::walkEnds_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("list"); // empty: All Addresses
    QTest::addColumn<QByteArray>("results");
    QTest::addColumn<QStringList>("boxes"); // how each box begins

    QTest::newRow("serial port does not open")
        << u"no port"_s << u"01,02,"_s << QByteArray("Reset\r\n\r\nCom Port error\r\nDone\r\n")
        << QStringList{u"Could not open the port."_s};
    QTest::newRow("modem not dialled")
        << u"modem down"_s << u"01,02,"_s << QByteArray("Reset\r\n\r\nModem not connected\r\nDone\r\n")
        << QStringList{u"Your modem is not connected."_s};
    QTest::newRow("no TCP/IP connection")
        << u"network down"_s << QString() << QByteArray("Reset\r\n\r\nNo TCPIP connection\r\nDone\r\n")
        << QStringList{u"You do not have a TCPIP connection."_s};
    // The modem's line has dropped: each send fails on its own, and no address is said to be reached.
    QTest::newRow("failed sends write no result line")
        << u"line dropped"_s << u"01,02,"_s
        << QByteArray("Reset\r\n\r\nError occurred while sending with modem.\r\nError occurred while sending with "
                      "modem.Done\r\n")
        << QStringList{u"8012\r\n"_s, u"8012\r\n"_s};
}

void tst_SignCommands::walkEnds()
{
    QFETCH(QString, link);
    QFETCH(QString, list);
    QFETCH(QByteArray, results);
    QFETCH(QStringList, boxes);
    Bench bench;
    if (list.isEmpty())
        bench.storeSelection(u"0"_s, QString());
    else
        bench.storeSelection(QString::number(list.count(u',')), list);
    if (link == u"no port"_s) {
        bench.useSerial(u"/nonexistent/tty-of-no-sign"_s);
    } else if (link == u"network down"_s) {
        bench.link.chooseTCPIP();
    } else {
        bench.link.chooseModem();
        bench.globals.gModemConnected = link == u"line dropped"_s;
    }
    setPending(bench, Request::Reset);
    Window w{bench.context};
    confirmModally(w);

    QCOMPARE(bench.results(), results);
    const QStringList shown = bench.boxes();
    QCOMPARE(shown.size(), boxes.size());
    for (qsizetype k = 0; k < boxes.size(); ++k)
        QVERIFY2(shown[k].startsWith(boxes[k]), qPrintable(shown[k]));
    if (link == u"network down"_s)
        QCOMPARE(bench.link.tcpipStatus(), SignLink::TcpipDisconnected);
    QVERIFY(nothingPending(bench));
    QCOMPARE(bench.mainButtonsEnabled, 1);
}

// A stored list with an entry shorter than two characters: the walk refuses it before the
// first frame, and the command's own handler reports error 5; OK still ends with "Done".
void tst_SignCommands::shortAddressEntryRefused_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("list");
    QTest::newRow("one character") << u"1"_s << u"1,"_s;
    QTest::newRow("a comma alone") << u"1"_s << u","_s;
    QTest::newRow("after a good entry") << u"2"_s << u"01,1,"_s;
}

void tst_SignCommands::shortAddressEntryRefused()
{
    QFETCH(QString, count);
    QFETCH(QString, list);
    Bench bench;
    bench.storeSelection(count, list);
    bench.useSerial();
    setPending(bench, Request::Reset);
    Window w{bench.context};
    const int result = confirmModally(w);

    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(bench.sign.receivedBytes().isEmpty());
    QCOMPARE(bench.results(), QByteArray("Reset\r\n\r\nError occurred while sending Reset command.\r\nDone\r\n"));
    QCOMPARE(bench.boxes(), QStringList{u"5\r\nInvalid procedure call or argument\r\n\r\n"
                                        u"Generated in: frmSelectAddresses, SendReset function"_s});
    QCOMPARE(bench.services.prompter.messages.first().icon, Prompter::Icon::Exclamation);
    QVERIFY(nothingPending(bench));
    QCOMPARE(bench.mainButtonsEnabled, 1);
}

QTEST_MAIN(tst_SignCommands)
#include "tst_SignCommands.moc"
