// A new user's first run: the site setup wizard is clicked through on a fresh install folder,
// the real Corbelon it starts builds the site database, the site manager's document lists the
// wizard's site, and the wizard, started again, ends at once.
#include "kickstand/forms/KickstandWizard.h"
#include "kickstand/forms/frmKickstand.h"
#include "kickstand/forms/frmSerialSettings.h"
#include "kickstand/forms/frmSignType.h"
#include "kickstand/setup/KickstandContext.h"
#include "kickstand/setup/SeriesTable.h"

#include "platform/ProgramLauncher.h"
#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/ProgramRun.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/kickstand/ShippedFiles.h"
#include "tests/venuebook/document/DocumentFixture.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using fixtures::control;
using kickstand::forms::KickstandWizard;

class tst_FirstRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wizardFinishStartsTheRebuild();
    void rebuildBuildsTheSiteDatabase();
    void siteManagerListsTheWizardSite();
    void secondWizardStartEndsAtOnce();

private:
    QString installFile(const QString &name) const { return QDir(m_folders.install()).filePath(name); }
    void click(QWidget *page, const char *button);

    fixtures::TestFolders m_folders;
    fixtures::ScriptedPrompter m_prompter;
    fixtures::ManualClock m_clock;
    // The programs of the build's program folder, so that the wizard's Finish starts the real
    // Corbelon, which reads the install folder through the environment the test set.
    platform::ProgramLauncher m_launcher{QFileInfo(QStringLiteral(KICKSTAND_PROGRAM)).absolutePath()};
    kickstand::setup::KickstandContext m_context{m_prompter, m_launcher, m_clock};
};

void tst_FirstRun::initTestCase()
{
    QVERIFY(QFileInfo(m_launcher.pathOf(QStringLiteral("Corbelon"))).isExecutable());
    for (const char *name : {"Edseries.ini", "mimicor.ini", "SignSeries.ini"})
        QVERIFY(kickstand_tests::install(QString::fromLatin1(name), m_folders.install()));
}

void tst_FirstRun::click(QWidget *page, const char *button)
{
    QTest::mouseClick(control<QPushButton>(*page, button), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_FirstRun::wizardFinishStartsTheRebuild()
{
    QVERIFY(!QFile::exists(installFile(QStringLiteral("sitebase32.dat"))));
    KickstandWizard wizard(m_context, kickstand::setup::SeriesTable::readShipped());
    m_prompter.answers.enqueue(platform::Prompter::Answer::Yes);
    QVERIFY(wizard.start());
    control<QRadioButton>(*wizard.firstPage(), "optSerial")->click();
    click(wizard.firstPage(), "cmdNext");
    QVERIFY(wizard.serialPage());
    click(wizard.serialPage(), "cmdNext");
    QVERIFY(wizard.signTypePage());
    auto *types = control<QComboBox>(*wizard.signTypePage(), "cboSignType");
    QVERIFY(types->findText(QStringLiteral("Oplith Full Matrix")) >= 0);
    types->setCurrentText(QStringLiteral("Oplith Full Matrix"));

    QSignalSpy ended(&wizard, &KickstandWizard::ended);
    m_prompter.messages.clear();
    // The pause after Corbelon is started runs on the clock: move it on once it has begun.
    QTimer::singleShot(0, this, [this] { m_clock.advanceToNextTimer(); });
    QTest::mouseClick(control<QPushButton>(*wizard.signTypePage(), "cmdFinish"), Qt::LeftButton);
    QCOMPARE(ended.size(), 1);
    // A refused start of Corbelon, or any failure of Finish, would have been shown.
    QCOMPARE(m_prompter.messages.size(), 0);
}

void tst_FirstRun::rebuildBuildsTheSiteDatabase()
{
    // Corbelon runs detached: it has ended its work once the database is in place and the
    // import file it read is deleted, the last thing it does.
    const QString database = installFile(QStringLiteral("sitebase32.dat"));
    const QString siteFile = installFile(QStringLiteral("SITE.DAT"));
    QDeadlineTimer deadline(30000);
    while (!(QFile::exists(database) && !QFile::exists(siteFile)) && !deadline.hasExpired())
        QTest::qWait(20);
    QVERIFY(QFile::exists(database));
    QVERIFY(!QFile::exists(siteFile));
    QVERIFY(QFileInfo(database).size() > 0);
}

void tst_FirstRun::siteManagerListsTheWizardSite()
{
    documenttest::RecordingStarter starter;
    documenttest::RecordingProgress progress;
    documenttest::ScriptedPassword password;
    documenttest::ScriptedFillIns fillIns;
    suite::profile::VenuebookProfile profile{
        platform::ProfileFile(QDir(m_folders.windows()).filePath(QStringLiteral("Venuebook.ini")))};
    m_prompter.messages.clear();
    venuebook::document::VenuebookDocument document({m_prompter, starter, progress, password, fillIns, profile,
                                                     m_folders.install(), installFile(QStringLiteral("mimicor.ini")),
                                                     std::chrono::milliseconds(5000)});
    QCOMPARE(m_prompter.messages.size(), 0);
    QCOMPARE(document.siteEntries().size(), 1);
    QCOMPARE(document.siteEntries()[0].siteName, QByteArray("UsersFirstSerialSite"));
    const std::optional<suite::sitestore::SiteInfo> site = document.readSite("UsersFirstSerialSite");
    QVERIFY(site);
    QCOMPARE(site->deviceName, QByteArray("UsersFirstSerialDevice"));
    QCOMPARE(m_prompter.messages.size(), 0);
}

void tst_FirstRun::secondWizardStartEndsAtOnce()
{
    // The test's environment, install folder included, passes to the program.
    const auto second = fixtures::startProgram(QStringLiteral(KICKSTAND_PROGRAM), {});
    QVERIFY(fixtures::runEventsUntilEnded(*second));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
}

QTEST_MAIN(tst_FirstRun)
#include "tst_FirstRun.moc"
