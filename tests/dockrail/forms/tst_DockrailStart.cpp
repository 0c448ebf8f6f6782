// The bar's starts as the user makes them: real Dockrail processes, run offscreen, against
// each other.
#include "dockrail/forms/DockrailContext.h"

#include "platform/InstanceChannel.h"
#include "platform/InstanceKinds.h"
#include "platform/ProgramLauncher.h"
#include "tests/fixtures/PrivateChannels.h"
#include "tests/fixtures/ProgramRun.h"
#include "tests/fixtures/TestFolders.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

namespace {

std::unique_ptr<QProcess> startDockrail()
{
    return fixtures::startProgram(QStringLiteral(DOCKRAIL_PROGRAM), {});
}

std::optional<qint32> isMinimised()
{
    return platform::InstanceChannel::send(dockrail::forms::DockrailContext::instanceName(),
                                           platform::InstanceKind::IsMinimised);
}

} // namespace

class tst_DockrailStart : public QObject {
    Q_OBJECT

private slots:
    void secondStartBringsTheFirstForwardAndEnds();
};

void tst_DockrailStart::secondStartBringsTheFirstForwardAndEnds()
{
    fixtures::TestFolders folders;
    fixtures::PrivateChannels channels;
    // The first minimised, so that coming forward shows.
    qputenv(platform::ShowStateVariable, "minimized-noactivate");
    const auto first = startDockrail();
    qunsetenv(platform::ShowStateVariable);
    QDeadlineTimer deadline(20000);
    while (!isMinimised() && !deadline.hasExpired())
        QThread::msleep(20);
    QCOMPARE(isMinimised(), std::optional<qint32>(1));

    const auto second = startDockrail();
    QVERIFY(fixtures::runEventsUntilEnded(*second));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(isMinimised(), std::optional<qint32>(0));
    QCOMPARE(first->state(), QProcess::Running);
    first->kill();
    first->waitForFinished();
}

QTEST_MAIN(tst_DockrailStart)
#include "tst_DockrailStart.moc"
