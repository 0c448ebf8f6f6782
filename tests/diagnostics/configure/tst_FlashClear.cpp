#include "ConfigureBench.h"
#include "PacketClock.h"

#include "diagnostics/configure/FlashClear.h"

#include "tests/fixtures/PortMapping.h"

using namespace diagnostics;
using platform::Prompter;

namespace {

const QByteArray kTitle = "Clear Compact Flash";
const QByteArray kClosing = "No response from this command\r\nDone";
const QString kWaitText = QStringLiteral("Status: waiting 20 seconds for sign reboot");

QByteArray sentTo(const char *address)
{
    return "Clear Flash sent to address " + QByteArray(address);
}

QByteArray clearTo(const char *address)
{
    return QByteArray(address) + " E$$$$";
}

} // namespace

class tst_FlashClear : public QObject {
    Q_OBJECT
private slots:
    void writesThenWaitsOnce_data();
    void writesThenWaitsOnce();
    void stopBeforeTheNextAddress();
    void stopAlreadyPressedBeforeTheBroadcast();
    void portLostAtTheSecondAddress();
    void countLargerThanTheList();
};

// Every write goes out first, with no wait between them; then one 20-second wait with the
// label, the hourglass and Stop disabled; then the closing line.
void tst_FlashClear::writesThenWaitsOnce_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<qint16>("count");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::addColumn<QByteArrayList>("lines");

    QTest::newRow("all addresses") << true << QByteArray() << qint16(0) << QByteArrayList{clearTo("00")}
                                   << QByteArrayList{"Clear Flash sent to all addresses", kClosing};
    QTest::newRow("three addresses") << false << QByteArray("01,02,0A,") << qint16(3)
                                     << QByteArrayList{clearTo("01"), clearTo("02"), clearTo("0A")}
                                     << QByteArrayList{sentTo("01"), sentTo("02"), sentTo("0A"), kClosing};
    QTest::newRow("no address counted") << false << QByteArray("01,") << qint16(0) << QByteArrayList{}
                                        << QByteArrayList{kClosing};
}

void tst_FlashClear::writesThenWaitsOnce()
{
    QFETCH(bool, all);
    QFETCH(QByteArray, list);
    QFETCH(qint16, count);
    QFETCH(QByteArrayList, sent);
    QFETCH(QByteArrayList, lines);

    ConfigureBench b;
    b.bench.select(list, count);
    if (all)
        b.bench.selectAll();
    PacketClock clock(b);
    b.run(ClearFlash);

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, lines));
    QCOMPARE(b.sent(), sent);
    for (const PacketClock::Arrival &arrival : clock.arrivals)
        QCOMPARE(arrival.labelsSet, 0); // no wait before or between the writes
    const qint64 lastWrite = clock.arrivals.isEmpty() ? 0 : clock.arrivals.last().atMs;
    QVERIFY(b.bench.services.clock.elapsedMs() - lastWrite >= 20'000);
    QCOMPARE(b.controls.statusLabels, (QStringList{kWaitText, QString()}));
    QCOMPARE(b.controls.stopEnabled, (QList<bool>{false, true}));
    QCOMPARE(b.controls.busy, (QList<bool>{true, false}));
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

// A Stop while the first of three is sent: the second is not written, no wait, no "Done".
void tst_FlashClear::stopBeforeTheNextAddress()
{
    ConfigureBench b;
    b.bench.select("01,02,03,", 3);
    QObject::connect(&b.sign, &fixtures::FakeSign::packetReceived, &b.sign, [&b](const fixtures::ReceivedPacket &) {
        b.globals.gCancelFlag = true;
    });
    b.run(ClearFlash);

    QCOMPARE(b.sent(), QByteArrayList{clearTo("01")});
    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {sentTo("01"), "Clear Flash Command Canceled"}));
    QVERIFY(!b.globals.gCancelFlag);
    QVERIFY(b.controls.statusLabels.isEmpty());
    QVERIFY(b.controls.stopEnabled.isEmpty());
}

// All Addresses with the flag already set: nothing sent, nothing after the heading, and the
// flag left for the next Send to clear.
void tst_FlashClear::stopAlreadyPressedBeforeTheBroadcast()
{
    ConfigureBench b;
    b.bench.selectAll();
    b.globals.gCancelFlag = true;
    b.run(ClearFlash);

    QVERIFY(b.sent().isEmpty());
    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {}));
    QVERIFY(b.globals.gCancelFlag);
    QVERIFY(b.controls.statusLabels.isEmpty());
}

// The port goes away after the first write: the second ends the command with its line,
// without the wait, although a sign was already cleared.
void tst_FlashClear::portLostAtTheSecondAddress()
{
    ConfigureBench b;
    b.bench.select("01,02,", 2);
    QObject::connect(&b.sign, &fixtures::FakeSign::packetReceived, &b.sign, [](const fixtures::ReceivedPacket &) {
        QVERIFY(fixtures::mapComPort(3, QStringLiteral("/nonexistent/tty-of-no-sign")));
    });
    b.run(ClearFlash);

    QCOMPARE(b.sent(), QByteArrayList{clearTo("01")});
    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {sentTo("01"), "Com Port error"}));
    QVERIFY(b.controls.statusLabels.isEmpty());
    QVERIFY(b.controls.stopEnabled.isEmpty());
}

// Two counted, one listed: error 5 after the first write, under this command's names, with
// no reply to show and no wait.
void tst_FlashClear::countLargerThanTheList()
{
    ConfigureBench b;
    b.bench.select("01,", 2);
    b.run(ClearFlash);

    QCOMPARE(b.status(), ConfigureBench::transcript(
                             kTitle, {sentTo("01"), "Error occurred while sending Clear Compact Flash command."}));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("The software was unable to determine what was returned from the "
                                                "sign.\r\n\r\nGenerated in: frmConfigure, ClearFlash function"));
    QCOMPARE(shown.first().icon, Prompter::Icon::Information);
    QVERIFY(b.controls.statusLabels.isEmpty());
}

QTEST_GUILESS_MAIN(tst_FlashClear)
#include "tst_FlashClear.moc"
