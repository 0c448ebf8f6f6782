// Later starts of the editor as the site manager and the user make them: real Quillpad
// processes, run offscreen, against the running copy in this test.
#include "QuillpadFixture.h"

#include "quillpad/app/MainFrame.h"
#include "quillpad/app/MessageWindow.h"
#include "tests/quillpad/document/MessageFiles.h"
#include "suite/password/PasswordStore.h"

#include "platform/InstanceKinds.h"
#include "platform/SingleInstanceClaim.h"
#include "tests/fixtures/ProgramRun.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QTest>

using namespace quillpad::app;

namespace {

QString quillpadProgram()
{
#ifdef QUILLPAD_PROGRAM
    return QStringLiteral(QUILLPAD_PROGRAM);
#else
    return QDir(quillpadtest::programFolder()).filePath(QStringLiteral("Quillpad"));
#endif
}

std::unique_ptr<QProcess> startQuillpad(const QStringList &arguments)
{
    return fixtures::startProgram(quillpadProgram(), arguments);
}

} // namespace

class tst_QuillpadStart : public QObject {
    Q_OBJECT

private slots:
    void laterStartHandsItsMessageOver();
    void secondProgramHandsItsMessageToTheFirst();
};

void tst_QuillpadStart::laterStartHandsItsMessageOver()
{
    QVERIFY2(QFileInfo(quillpadProgram()).isExecutable(), qPrintable(quillpadProgram()));
    quillpadtest::StartedEditor editor;
    platform::SingleInstanceClaim claim(QuillpadContext::InstanceName, QStringLiteral("no answer"));
    QCOMPARE(claim.claimOrHandOver([](const QString &) { return false; }),
             platform::SingleInstanceClaim::Outcome::Instance);
    QVERIFY(editor.context.start({}, claim.channel()));
    MainFrame &frame = *editor.context.frame();
    frame.showMinimized();
    // A later start never asks for the password: only the running copy did.
    QVERIFY(suite::password::PasswordStore::editor().setPassword(QStringLiteral("Secret1")));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("from the site manager.msw"));
    QVERIFY(messagefiles::writeMessageFile(path));

    const auto quoted = startQuillpad({QLatin1Char('"') + path + QLatin1Char('"')});
    QVERIFY(fixtures::runEventsUntilEnded(*quoted));
    QCOMPARE(quoted->exitStatus(), QProcess::NormalExit);
    QCOMPARE(quoted->exitCode(), 0);
    QDeadlineTimer deadline(10000);
    while (frame.messages().size() < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCOMPARE(frame.messages().size(), 2);
    QCOMPARE(frame.activeMessage()->document().path(), path);
    QVERIFY(!frame.isMinimized());

    // Without a path the running copy only comes forward.
    const auto bare = startQuillpad({});
    QVERIFY(fixtures::runEventsUntilEnded(*bare));
    QCOMPARE(bare->exitCode(), 0);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCOMPARE(frame.messages().size(), 2);
}

void tst_QuillpadStart::secondProgramHandsItsMessageToTheFirst()
{
    fixtures::PrivateChannels runtime;
    fixtures::TestFolders folders;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("second.msw"));
    QVERIFY(messagefiles::writeMessageFile(path));
    const auto first = startQuillpad({});
    // The first copy answers once it holds the name.
    QDeadlineTimer deadline(20000);
    while (!platform::InstanceChannel::send(QuillpadContext::InstanceName, platform::InstanceKind::IsMinimised)
           && !deadline.hasExpired())
        QThread::msleep(20);
    QVERIFY(!deadline.hasExpired());

    // What the first copy opened shows in the recent files of the editor's profile.
    const quillpad::document::RecentFileList recent(
        platform::ProfileFile::inWindowsFolder(QString::fromLatin1(quillpad::settings::QuillpadProfile::FileName)));
    const auto bare = startQuillpad({});
    QVERIFY(fixtures::runEventsUntilEnded(*bare));
    QCOMPARE(bare->exitCode(), 0);
    const auto second = startQuillpad({QLatin1Char('"') + path + QLatin1Char('"')});
    QVERIFY(fixtures::runEventsUntilEnded(*second));
    QCOMPARE(second->exitCode(), 0);
    while (recent.paths().isEmpty() && !deadline.hasExpired())
        QThread::msleep(20);
    QCOMPARE(recent.paths(), QStringList{path});
    QCOMPARE(first->state(), QProcess::Running);
    first->kill();
    first->waitForFinished();
}

QTEST_MAIN(tst_QuillpadStart)
#include "tst_QuillpadStart.moc"
