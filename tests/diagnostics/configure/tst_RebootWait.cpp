#include "ConfigureBench.h"

#include "diagnostics/configure/RebootWait.h"

using namespace diagnostics;

class tst_RebootWait : public QObject {
    Q_OBJECT
private slots:
    void waitsOnTheClockWithStopDisabled_data();
    void waitsOnTheClockWithStopDisabled();
};

void tst_RebootWait::waitsOnTheClockWithStopDisabled_data()
{
    QTest::addColumn<bool>("hourglass");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("with the hourglass") << true << false;
    QTest::newRow("without, a Stop pressed before") << false << true;
}

// The label shows the wait and is emptied after it; Stop is off for exactly the wait; a
// Stop pressed before is left for the command to find.
void tst_RebootWait::waitsOnTheClockWithStopDisabled()
{
    QFETCH(bool, hourglass);
    QFETCH(bool, stopped);
    ConfigureBench b;
    b.globals.gCancelFlag = stopped;
    const qint64 start = b.bench.services.clock.elapsedMs();
    b.run([&](ConfigureRun &run) { RebootWait(run, QStringLiteral("Status: waiting 20 seconds for sign(s) reboot"), 20, hourglass); });

    // The bench's clock may also move on while nothing waits for it, so only the floor is sure.
    QVERIFY(b.bench.services.clock.elapsedMs() - start >= 20'000);
    QCOMPARE(b.controls.statusLabels, (QStringList{QStringLiteral("Status: waiting 20 seconds for sign(s) reboot"), QString()}));
    QCOMPARE(b.controls.stopEnabled, (QList<bool>{false, true}));
    QCOMPARE(b.controls.busy, hourglass ? (QList<bool>{true, false}) : QList<bool>());
    QCOMPARE(b.globals.gCancelFlag, stopped);
    QVERIFY(b.status().isEmpty());
}

QTEST_MAIN(tst_RebootWait)
#include "tst_RebootWait.moc"
