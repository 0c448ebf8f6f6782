// The site manager's starts as the user and the message editor make them: real Venuebook
// processes, run offscreen, against each other.
#include "venuebook/app/VenuebookContext.h"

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

std::unique_ptr<QProcess> startVenuebook()
{
    return fixtures::startProgram(QStringLiteral(VENUEBOOK_PROGRAM), {});
}

std::optional<qint32> isMinimised()
{
    return platform::InstanceChannel::send(venuebook::app::VenuebookContext::InstanceName,
                                           platform::InstanceKind::IsMinimised);
}

} // namespace

class tst_VenuebookStart : public QObject {
    Q_OBJECT

private slots:
    void secondStartRaisesTheFirstAndEnds();
};

void tst_VenuebookStart::secondStartRaisesTheFirstAndEnds()
{
    fixtures::TestFolders folders;
    fixtures::PrivateChannels channels;
    // The first as the message editor starts it: minimised, without the focus.
    qputenv(platform::ShowStateVariable, "minimized-noactivate");
    const auto first = startVenuebook();
    qunsetenv(platform::ShowStateVariable);
    QDeadlineTimer deadline(20000);
    while (!isMinimised() && !deadline.hasExpired())
        QThread::msleep(20);
    QCOMPARE(isMinimised(), std::optional<qint32>(1));

    const auto second = startVenuebook();
    QVERIFY(fixtures::runEventsUntilEnded(*second));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(isMinimised(), std::optional<qint32>(0));
    QCOMPARE(first->state(), QProcess::Running);
    first->kill();
    first->waitForFinished();
}

QTEST_MAIN(tst_VenuebookStart)
#include "tst_VenuebookStart.moc"
