#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/link/FunctionsLog.h"
#include "diagnostics/link/RunGuard.h"
#include "platform/PosixSerialLine.h"

#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/PseudoTerminal.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace diagnostics;

class tst_RunGuard : public QObject {
    Q_OBJECT
private slots:
    void startAndEndSteps();
    void lastRunEndingRunsWhatWaitsForIt();
    void serialDeviceStaysReservedDuringRuns();
};

void tst_RunGuard::startAndEndSteps()
{
    LinkTestServices services;
    StartDailyLog(services.context);
    services.globals.gCancelFlag = true;
    services.globals.gComPortError = true;
    bool running = false;
    QStringList order;
    ResultsBox box;
    {
        RunGuard run(services.context, {.buttons = MainButtonsAtStart::DisableKeepingCancel, .running = &running});
        QVERIFY(running);
        QVERIFY(!services.globals.gCancelFlag);
        QVERIFY(!services.globals.gComPortError);
        QCOMPARE(services.mainButtons.disabled, 1);
        QVERIFY(services.mainButtons.keptCancel);
        QCOMPARE(services.context.runningRuns(), 1);
        run.enableMainButtonsAtEnd();
        run.logAtEnd(box);
        run.atEnd([&] { order << (running ? u"running"_qs : u"window free"_qs); });
        box.append("Done\r\n");
    }
    QVERIFY(!running);
    QCOMPARE(order, QStringList{u"window free"_qs});
    QCOMPARE(services.mainButtons.enabled, 1);
    QCOMPARE(services.context.runningRuns(), 0);
    QFile log(services.globals.gLogFilePath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().endsWith("\r\nDone\r\n\r\n"));
}

void tst_RunGuard::lastRunEndingRunsWhatWaitsForIt()
{
    LinkTestServices services;
    int ran = 0;
    {
        RunGuard outer(services.context);
        services.context.whenRunsEnd([&] { ++ran; });
        {
            RunGuard inner(services.context, {.clearFlags = false});
            QCOMPARE(services.context.runningRuns(), 2);
        }
        QCOMPARE(ran, 0);
    }
    QCOMPARE(ran, 1);
    { RunGuard again(services.context); }
    QCOMPARE(ran, 1);
}

// The serial line is opened and closed for every exchange; during a run its lock file stays.
void tst_RunGuard::serialDeviceStaysReservedDuringRuns()
{
    LinkTestServices services;
    fixtures::PseudoTerminal pty;
    QVERIFY(pty.isValid());
    QVERIFY(fixtures::mapComPort(3, pty.slavePath()));
    platform::SerialControl &port = services.context.link.SaxComm1();
    port.setPortName(u"COM3"_qs);
    const QString lockPath = platform::PosixSerialLine::lockFilePath(pty.slavePath());
    {
        RunGuard run(services.context);
        port.setPortOpen(true);
        QVERIFY2(port.portOpen(), qPrintable(port.lastError()));
        port.setPortOpen(false);
        QVERIFY(QFileInfo::exists(lockPath));
        port.setPortOpen(true);
        QVERIFY2(port.portOpen(), qPrintable(port.lastError()));
        port.setPortOpen(false);
    }
    QVERIFY(!QFileInfo::exists(lockPath));
}

QTEST_GUILESS_MAIN(tst_RunGuard)
#include "tst_RunGuard.moc"
