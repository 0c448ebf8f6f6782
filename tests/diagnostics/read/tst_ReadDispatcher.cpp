#include "FakeReadControls.h"
#include "ReadBench.h"

#include "diagnostics/read/ReadBoxes.h"
#include "diagnostics/read/ReadDispatcher.h"
#include "diagnostics/read/ReadTable.h"

#include "diagnostics/link/FunctionsLog.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace diagnostics;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QByteArray memory01 = ResultLines::responseFrom("01") + "TOTAL memory is 32768 bytes\r\nFREE memory is 32767 bytes\r\n";
const QByteArray date01 = ResultLines::responseFrom("01") + "Date is 12/25/26\r\n";
const QByteArray time01 = ResultLines::responseFrom("01") + "Time is 1:05 PM\r\n";
const QByteArray done = "\r\nDone\r\n";
const QByteArray canceled = "\r\nRead Information Commands Canceled\r\n";

const QByteArray signSize01 = ReadBench::heading("Read Sign Size Register") + ResultLines::responseFrom("01")
                              + "Sign Size =  96 Columns by  16 Rows\r\n";

// A bench, on the serial line unless TCP/IP is asked for, whose sign 01 answers the memory
// pool, the date and the time, with the daily log started.
struct Dispatch {
    ReadBench bench;
    FakeReadControls controls;
    ReadDispatcher dispatcher{bench.context, controls, bench.results};

    enum class Link { Serial, Tcp };
    explicit Dispatch(Link link = Link::Serial)
    {
        if (link == Link::Tcp)
            bench.useTcp();
        else
            bench.useSerial();
        StartDailyLog(bench.context);
        bench.sign.setRegister("01", "#", "8000 7FFF");
        bench.sign.setRegister("01", ";", "122526");
        bench.sign.setRegister("01", " ", "1305");
        bench.sign.setRegister("01", "U1", "00600010");
    }
    void tick(std::initializer_list<const char *> boxes)
    {
        for (const char *box : boxes)
            controls.set.insert(QString::fromLatin1(box));
    }
    QList<QByteArray> commandsSent() const
    {
        QList<QByteArray> commands;
        for (const fixtures::ReceivedPacket &packet : bench.sign.packets())
            commands.append(packet.command());
        return commands;
    }
    int logEntries() const
    {
        QFile log(bench.globals.gLogFilePath);
        if (!log.open(QIODevice::ReadOnly))
            return 0;
        const QString text = QString::fromLatin1(log.readAll());
        const QRegularExpression entry(QStringLiteral("(^|\r\n)")
                                       + QRegularExpression::escape(bench.globals.gTodaysDate)
                                       + QStringLiteral(" \\d\\d:\\d\\d:\\d\\d\r\n"));
        return int(text.count(entry));
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const auto &shown : bench.services.prompter.messages)
            texts.append(shown.text);
        return texts;
    }
};

} // namespace

class tst_ReadDispatcher : public QObject {
    Q_OBJECT
private slots:
    void tableHasEveryBoxOnce();
    void setReadsRunInTableOrder();
    void nothingSetOnTheCurrentTab();
    void memoryDumpAnsweredNo();
    void relayCombos_data();
    void relayCombos();
    void stopEndsWithoutDone_data();
    void stopEndsWithoutDone();
    void oneLogWriteOnEveryWayOut_data();
    void oneLogWriteOnEveryWayOut();
    void signHangsUpAfterAnswering();
    void stopDuringTheEthernetReadsStillEndsWithDone();
};

void tst_ReadDispatcher::tableHasEveryBoxOnce()
{
    QCOMPARE(ReadTable().size(), 45);
    QCOMPARE(ReadBoxes().size(), 76);
    QStringList inTable;
    for (const ReadTableRow &row : ReadTable())
        inTable += row.boxes;
    QStringList onTabs;
    for (int tab = 0; tab < kReadTabCount; ++tab)
        onTabs += ReadTabBoxes(tab);
    QCOMPARE(QSet<QString>(inTable.begin(), inTable.end()).size(), inTable.size());
    inTable.sort();
    onTabs.sort();
    QCOMPARE(inTable, onTabs);
}

// Ticked as Date, Memory Capacity, Time: they run as memory pool, date, time.
void tst_ReadDispatcher::setReadsRunInTableOrder()
{
    Dispatch d;
    d.bench.services.mainResults.setText("main window's last action");
    d.tick({"chkDate", "chkMemoryCapacity", "chkTime"});
    d.dispatcher.cmdSend_Click();

    QCOMPARE(d.commandsSent(), (QList<QByteArray>{"F#", "F;", "F "}));
    QCOMPARE(d.bench.results.text(), ReadBench::heading("Read Memory Pool") + memory01 + ReadBench::heading("Read Date")
                                         + date01 + ReadBench::heading("Read Time") + time01 + done);
    QVERIFY(d.bench.services.mainResults.text().isEmpty());
    QCOMPARE(d.controls.buttons, (QList<bool>{false, true}));
    QVERIFY(!d.dispatcher.isRunning());
}

void tst_ReadDispatcher::nothingSetOnTheCurrentTab()
{
    Dispatch d;
    d.bench.results.setText("earlier results");
    d.tick({"chk4410SignSize"}); // another tab's box is not looked at
    d.dispatcher.cmdSend_Click();

    QCOMPARE(d.messages(), QStringList{QStringLiteral("You must select a read command.")});
    QCOMPARE(d.bench.services.prompter.messages.first().icon, Prompter::Icon::Information);
    QVERIFY(d.bench.sign.packets().isEmpty());
    QCOMPARE(d.bench.results.text(), QByteArray("earlier results"));
    QVERIFY(d.controls.buttons.isEmpty());
    QCOMPARE(d.logEntries(), 0);
}

void tst_ReadDispatcher::memoryDumpAnsweredNo()
{
    Dispatch d;
    d.bench.services.prompter.answers.enqueue(Prompter::Answer::No);
    d.tick({"chkMemoryDump", "chkDate"});
    d.dispatcher.cmdSend_Click();

    QCOMPARE(d.messages(), QStringList{QStringLiteral(
                               "The Memory Dump command may take a few minutes to be processed.  Do you wish to continue?")});
    QCOMPARE(d.bench.services.prompter.messages.first().buttons, Prompter::Buttons::YesNo);
    QCOMPARE(d.commandsSent(), QList<QByteArray>{"F;"});
    QCOMPARE(d.bench.results.text(), ReadBench::heading("Read Date") + date01 + done);
}

void tst_ReadDispatcher::relayCombos_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString turbo = QStringLiteral("chkTurboFW");
    const QString driver = QStringLiteral("chkDriverBoardInfo");
    QTest::newRow("turbo adapter: no channel")
        << turbo << QStringList{QStringLiteral("cboTATurbo")}
        << QStringLiteral("You must select the channel for the turbo adapter you wish to read from.")
        << QStringLiteral("cboTAChannel");
    QTest::newRow("turbo adapter: no adapter")
        << turbo << QStringList{QStringLiteral("cboTAChannel")}
        << QStringLiteral("You must select the turbo adapter you wish to read from.") << QStringLiteral("cboTATurbo");
    QTest::newRow("driver board: no channel")
        << driver << QStringList{}
        << QStringLiteral("You must select the channel for the driver board you wish to read from.")
        << QStringLiteral("cboDBChannel");
    QTest::newRow("driver board: no adapter")
        << driver << QStringList{QStringLiteral("cboDBChannel"), QStringLiteral("cboDBDriver")}
        << QStringLiteral("You must select the turbo adapter for the driver board you wish to read from.")
        << QStringLiteral("cboDBTurbo");
    QTest::newRow("driver board: no driver board")
        << driver << QStringList{QStringLiteral("cboDBChannel"), QStringLiteral("cboDBTurbo")}
        << QStringLiteral("You must select the driver board you wish to read from.") << QStringLiteral("cboDBDriver");
}

// The reads before the relay read keep their results; the relay read and the rest do not run.
void tst_ReadDispatcher::relayCombos()
{
    QFETCH(QString, box);
    QFETCH(QStringList, chosen);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    Dispatch d;
    d.controls.tab = 2;
    d.controls.set = {QStringLiteral("chk4420SignSize"), box, QStringLiteral("chk4420ColorTable")};
    for (const QString &combo : chosen)
        d.controls.combos.insert(combo, QStringLiteral("01"));
    d.dispatcher.cmdSend_Click();

    QCOMPARE(d.messages(), QStringList{message});
    QCOMPARE(d.controls.focused, focus);
    QCOMPARE(d.bench.results.text(), signSize01);
    QCOMPARE(d.controls.buttons.last(), true);
    QCOMPARE(d.logEntries(), 1);
}

void tst_ReadDispatcher::stopEndsWithoutDone_data()
{
    QTest::addColumn<QByteArray>("stopIn");
    QTest::addColumn<QList<QByteArray>>("sent");

    // Row 1 has no stop test of its own: the stop must still end the sequence there.
    QTest::newRow("stop in the first row") << QByteArray("F#") << QList<QByteArray>{"F#"};
    QTest::newRow("stop in the second of three") << QByteArray("F;") << QList<QByteArray>{"F#", "F#", "F;"};
}

// Two addresses: the stop lands while the first is read; the second is not read, and
// nothing after that read is sent.
void tst_ReadDispatcher::stopEndsWithoutDone()
{
    QFETCH(QByteArray, stopIn);
    QFETCH(QList<QByteArray>, sent);

    Dispatch d;
    d.bench.select("02,01,", 2);
    d.bench.sign.setRegister("02", "#", "8000 7FFF");
    QObject::connect(&d.bench.sign, &fixtures::FakeSign::packetReceived, &d.bench.link,
                     [&](const fixtures::ReceivedPacket &packet) {
                         if (packet.command() == stopIn)
                             d.bench.globals.gCancelFlag = true;
                     });
    d.tick({"chkMemoryCapacity", "chkDate", "chkTime"});
    d.dispatcher.cmdSend_Click();

    QCOMPARE(d.commandsSent(), sent);
    QVERIFY(d.bench.results.text().endsWith(canceled));
    QVERIFY(!d.bench.results.text().contains(done));
    QVERIFY(!d.bench.results.text().contains("Read Time"));
    QVERIFY(!d.bench.globals.gCancelFlag);
    QVERIFY(!d.bench.link.SaxComm1().portOpen());
    QCOMPARE(d.controls.buttons.last(), true);
    QCOMPARE(d.logEntries(), 1);
}

void tst_ReadDispatcher::oneLogWriteOnEveryWayOut_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("disableLogging");
    QTest::addColumn<QByteArray>("ending");

    QTest::newRow("done") << QStringLiteral("chkDate") << false << done;
    QTest::newRow("port error: canceled") << QStringLiteral("chkTime") << false << canceled;
    QTest::newRow("relay combo missing") << QStringLiteral("chkTurboFW") << false
                                         << QByteArray("Sign Size =  96 Columns by  16 Rows\r\n");
    QTest::newRow("error escaping a read") << QStringLiteral("chkSerialAddress") << false
                                           << QByteArray("Error occurred while processing Send Click.");
    QTest::newRow("logging disabled") << QStringLiteral("chkDate") << true << done;
}

void tst_ReadDispatcher::oneLogWriteOnEveryWayOut()
{
    QFETCH(QString, box);
    QFETCH(bool, disableLogging);
    QFETCH(QByteArray, ending);

    Dispatch d;
    d.bench.globals.gDisableLogging = disableLogging;
    d.controls.set.insert(box);
    if (box == u"chkTurboFW") {
        d.controls.tab = 2;
        d.controls.set.insert(QStringLiteral("chk4420SignSize"));
    }
    if (box == u"chkTime")
        d.bench.globals.gSerialComPort = QStringLiteral("COM7"); // a port that does not open
    if (box == u"chkSerialAddress") {
        d.bench.sign.setRegister("01", "7", "01");
        d.bench.select("01,", 2); // the count runs past the list
    }
    d.dispatcher.cmdSend_Click();

    QVERIFY2(d.bench.results.text().endsWith(ending), d.bench.results.text().constData());
    QCOMPARE(d.logEntries(), disableLogging ? 0 : 1);
    if (!disableLogging) {
        QFile log(d.bench.globals.gLogFilePath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().endsWith(d.bench.results.text() + "\r\n"));
    }
    QCOMPARE(d.controls.buttons.last(), true);
}

// Sign 01 closes the TCP connection right after its answer: the next address finds no
// connection, with the read's own box, state and line, and the Send ends there.
void tst_ReadDispatcher::signHangsUpAfterAnswering()
{
    Dispatch d(Dispatch::Link::Tcp);
    d.bench.select("01,02,03,", 3);
    for (const char *address : {"02", "03"})
        d.bench.sign.setRegister(address, "U1", "00600010");
    FakeSign::Answering hangUp;
    hangUp.hangUp = true;
    d.bench.sign.setAnswering("01", hangUp);
    d.controls.tab = 1;
    d.tick({"chk4410SignSize"});
    d.dispatcher.cmdSend_Click();

    QCOMPARE(d.messages(), QStringList{QStringLiteral("You do not have a TCPIP connection.")});
    QCOMPARE(d.bench.link.tcpipStatus(), SignLink::TcpipDisconnected);
    QCOMPARE(d.bench.results.text(), signSize01 + ResultLines::noTcpipConnection() + canceled);
    QCOMPARE(d.bench.addressesSent(), QList<QByteArray>{"01"});
    QCOMPARE(d.logEntries(), 1);
}

// A Stop during the wait for the subnet mask ends that wait and its read; the port read that
// follows runs up to its own test of the flag, and "Done" closes the Send all the same.
void tst_ReadDispatcher::stopDuringTheEthernetReadsStillEndsWithDone()
{
    Dispatch d;
    d.bench.sign.setRegister("01", "Ui", "192.168.001.010MAC=00-1A-2B-3C-4D-5E");
    d.bench.sign.setRegister("01", "Us", "255.255.255.000");
    d.bench.sign.setRegister("01", "Ug", "192.168.001.001");
    d.bench.sign.setRegister("01", "Up", "0BB9");
    d.bench.sign.answerLate("01", 2000); // so that the Stop comes before the answer
    QObject::connect(&d.bench.sign, &FakeSign::packetReceived, &d.bench.link,
                     [&](const fixtures::ReceivedPacket &packet) {
                         if (packet.command() == "FUs")
                             d.bench.globals.gCancelFlag = true;
                     });
    d.controls.tab = 3;
    d.tick({"chkEthernet", "chkEthernetTCP"});
    d.dispatcher.cmdSend_Click();

    QCOMPARE(d.commandsSent(), (QList<QByteArray>{"FUi", "FUs"}));
    QCOMPARE(d.bench.results.text(), ReadBench::heading("Read Ethernet Settings") + ResultLines::noResponse("01")
                                         + ReadBench::heading("Read Ethernet Port Setting") + done);
    QCOMPARE(d.controls.buttons.last(), true);
    QCOMPARE(d.logEntries(), 1);
}

QTEST_GUILESS_MAIN(tst_ReadDispatcher)
#include "tst_ReadDispatcher.moc"
