// What each of the bar's buttons starts, and what it asks when it cannot find its program.
#include "dockrail/bar/BarLauncher.h"

#include "tests/fixtures/RecordingStarter.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using dockrail::bar::BarLauncher;
using dockrail::bar::ButtonId;
using Answer = platform::Prompter::Answer;

namespace {

struct Bench {
    QTemporaryDir root;
    fixtures::RecordingStarter starter;
    fixtures::ScriptedPrompter prompter;

    QString folder(const QString &name) const
    {
        const QString path = root.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    // The folder, with an empty file of each name in it.
    QString folderWith(const QString &folderName, const QStringList &names) const
    {
        for (const QString &name : names)
            file(folderName, name);
        return folder(folderName);
    }
    QString file(const QString &folderName, const QString &name) const
    {
        const QString path = QDir(folder(folderName)).filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        return path;
    }
};

} // namespace

class tst_BarLauncher : public QObject {
    Q_OBJECT

private slots:
    void suiteButtonStartsItsProgramByFullPath_data();
    void suiteButtonStartsItsProgramByFullPath();
    void missingProgramIsLookedForOnlyWhenTheUserAgrees_data();
    void missingProgramIsLookedForOnlyWhenTheUserAgrees();
    void chosenFileMakesItsFolderTheInstallFolder_data();
    void chosenFileMakesItsFolderTheInstallFolder();
    void paintProgramIsPickedOnceThenRemembered_data();
    void paintProgramIsPickedOnceThenRemembered();
    void paintFolderFromTheSettingsIsUsedWithoutAsking();
    void refusedPaintPickIsAskedAgain();
    void failedStartIsLetBe();
};

void tst_BarLauncher::suiteButtonStartsItsProgramByFullPath_data()
{
    QTest::addColumn<ButtonId>("button");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("started");

    const QStringList suite{QStringLiteral("Quillpad"), QStringLiteral("Venuebook"), QStringLiteral("Tallyhub")};
    QTest::newRow("editor") << ButtonId::Editor << suite << QStringLiteral("Quillpad");
    QTest::newRow("editor under its old name") << ButtonId::Editor << QStringList{QStringLiteral("Editor")}
                                               << QStringLiteral("Editor");
    QTest::newRow("editor under both names")
        << ButtonId::Editor << QStringList{QStringLiteral("Editor"), QStringLiteral("Quillpad")}
        << QStringLiteral("Quillpad");
    QTest::newRow("site manager") << ButtonId::SiteManager << suite << QStringLiteral("Venuebook");
    QTest::newRow("communications manager") << ButtonId::CommsManager << suite << QStringLiteral("Tallyhub");
}

void tst_BarLauncher::suiteButtonStartsItsProgramByFullPath()
{
    QFETCH(ButtonId, button);
    QFETCH(QStringList, present);
    QFETCH(QString, started);
    Bench bench;
    const QString install = bench.folderWith(QStringLiteral("bin"), present);
    BarLauncher launcher(bench.starter, bench.prompter, install, {});

    launcher.start(button);

    QCOMPARE(bench.starter.programs(), QStringList{QDir(install).filePath(started)});
    QVERIFY(bench.starter.starts.first().arguments.isEmpty());
    QCOMPARE(bench.starter.starts.first().show, platform::ShowState::Normal);
    QVERIFY(bench.prompter.messages.isEmpty());
    QCOMPARE(launcher.installFolder(), install);
    QVERIFY(!launcher.pathsChanged());
}

void tst_BarLauncher::missingProgramIsLookedForOnlyWhenTheUserAgrees_data()
{
    QTest::addColumn<ButtonId>("button");
    QTest::addColumn<bool>("installFolderKnown");
    QTest::addColumn<QString>("question");

    const QString editor = QStringLiteral(
        "Can not find the Editor application, would you like to find it yourself?");
    QTest::newRow("editor") << ButtonId::Editor << true << editor;
    QTest::newRow("editor without an install folder") << ButtonId::Editor << false << editor;
    QTest::newRow("site manager") << ButtonId::SiteManager << true
                                  << QStringLiteral("Can not find the Site Manager application, would you like "
                                                    "to find it yourself?");
    QTest::newRow("communications manager") << ButtonId::CommsManager << true
                                            << QStringLiteral("Can not find the Com Manager application, would "
                                                              "you like to find it yourself?");
    QTest::newRow("paint") << ButtonId::Paint << true
                           << QStringLiteral("Can not find the Paint Shop Pro application, would you like to find "
                                             "it yourself?");
    QTest::newRow("animation") << ButtonId::Animation << true
                               << QStringLiteral("Can not find the Paint Shop Pro Animation application, would you "
                                                 "like to find it yourself?");
}

void tst_BarLauncher::missingProgramIsLookedForOnlyWhenTheUserAgrees()
{
    QFETCH(ButtonId, button);
    QFETCH(bool, installFolderKnown);
    QFETCH(QString, question);
    Bench bench;
    const QString install = installFolderKnown ? bench.folder(QStringLiteral("empty")) : QString();
    BarLauncher launcher(bench.starter, bench.prompter, install, {});
    bench.prompter.answers.enqueue(Answer::No);

    launcher.start(button);

    QCOMPARE(bench.prompter.messages.size(), 1);
    const fixtures::ScriptedPrompter::Shown &asked = bench.prompter.messages.first();
    QCOMPARE(asked.text, question);
    QCOMPARE(asked.title, QStringLiteral("Tarselink Bar"));
    QCOMPARE(asked.buttons, platform::Prompter::Buttons::YesNo);
    QVERIFY(bench.starter.starts.isEmpty());
    QCOMPARE(launcher.installFolder(), install);
    QVERIFY(launcher.paintFolder().isEmpty());
    QVERIFY(!launcher.pathsChanged());

    // Agreeing but cancelling the file dialog starts nothing either.
    bench.prompter.answers.enqueue(Answer::Yes);
    launcher.start(button);
    QCOMPARE(bench.prompter.messages.size(), 2);
    QVERIFY(bench.starter.starts.isEmpty());
    QVERIFY(!launcher.pathsChanged());
}

void tst_BarLauncher::chosenFileMakesItsFolderTheInstallFolder_data()
{
    QTest::addColumn<ButtonId>("button");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("started");

    QTest::newRow("communications manager")
        << ButtonId::CommsManager << QStringList{QStringLiteral("Tallyhub")} << QStringLiteral("Tallyhub");
    QTest::newRow("site manager") << ButtonId::SiteManager << QStringList{QStringLiteral("Venuebook")}
                                  << QStringLiteral("Venuebook");
    QTest::newRow("editor under its old name") << ButtonId::Editor << QStringList{QStringLiteral("Editor")}
                                               << QStringLiteral("Editor");
    // Whatever file was chosen, the program's own name in its folder is what starts.
    QTest::newRow("another file chosen") << ButtonId::CommsManager << QStringList{} << QStringLiteral("Tallyhub");
}

void tst_BarLauncher::chosenFileMakesItsFolderTheInstallFolder()
{
    QFETCH(ButtonId, button);
    QFETCH(QStringList, present);
    QFETCH(QString, started);
    Bench bench;
    const QString elsewhere = bench.folderWith(QStringLiteral("elsewhere"), present);
    const QString chosen = bench.file(QStringLiteral("elsewhere"), QStringLiteral("readme.txt"));
    BarLauncher launcher(bench.starter, bench.prompter, bench.folder(QStringLiteral("bin")), {});
    bench.prompter.answers.enqueue(Answer::Yes);
    bench.prompter.fileNames.enqueue(chosen);

    launcher.start(button);

    QCOMPARE(bench.starter.programs(), QStringList{QDir(elsewhere).filePath(started)});
    QCOMPARE(launcher.installFolder(), elsewhere);
    QVERIFY(launcher.pathsChanged());
    QVERIFY(launcher.paintFolder().isEmpty());
}

void tst_BarLauncher::paintProgramIsPickedOnceThenRemembered_data()
{
    QTest::addColumn<ButtonId>("first");
    QTest::addColumn<ButtonId>("second");
    QTest::addColumn<QString>("firstStarted");
    QTest::addColumn<QString>("secondStarted");

    QTest::newRow("paint twice") << ButtonId::Paint << ButtonId::Paint << QStringLiteral("psp.exe")
                                 << QStringLiteral("psp.exe");
    QTest::newRow("animation twice") << ButtonId::Animation << ButtonId::Animation << QStringLiteral("anim.exe")
                                     << QStringLiteral("anim.exe");
    QTest::newRow("paint, then animation") << ButtonId::Paint << ButtonId::Animation << QStringLiteral("psp.exe")
                                           << QStringLiteral("anim.exe");
}

void tst_BarLauncher::paintProgramIsPickedOnceThenRemembered()
{
    QFETCH(ButtonId, first);
    QFETCH(ButtonId, second);
    QFETCH(QString, firstStarted);
    QFETCH(QString, secondStarted);
    Bench bench;
    const QString install = bench.folder(QStringLiteral("bin"));
    const QString chosen = bench.file(QStringLiteral("paint"), firstStarted);
    const QString paint = bench.folder(QStringLiteral("paint"));
    BarLauncher launcher(bench.starter, bench.prompter, install, {});
    bench.prompter.answers.enqueue(Answer::Yes);
    bench.prompter.fileNames.enqueue(chosen);

    launcher.start(first);
    launcher.start(second);

    QCOMPARE(bench.prompter.messages.size(), 1);
    QCOMPARE(bench.starter.programs(),
             (QStringList{QDir(paint).filePath(firstStarted), QDir(paint).filePath(secondStarted)}));
    QCOMPARE(launcher.paintFolder(), paint);
    QCOMPARE(launcher.installFolder(), install);
    QVERIFY(launcher.pathsChanged());
}

void tst_BarLauncher::paintFolderFromTheSettingsIsUsedWithoutAsking()
{
    Bench bench;
    const QString paint = bench.folder(QStringLiteral("paint"));
    BarLauncher launcher(bench.starter, bench.prompter, bench.folder(QStringLiteral("bin")), paint);

    launcher.start(ButtonId::Animation);

    QVERIFY(bench.prompter.messages.isEmpty());
    QCOMPARE(bench.starter.programs(), QStringList{QDir(paint).filePath(QStringLiteral("anim.exe"))});
    QVERIFY(!launcher.pathsChanged());
}

void tst_BarLauncher::refusedPaintPickIsAskedAgain()
{
    Bench bench;
    BarLauncher launcher(bench.starter, bench.prompter, bench.folder(QStringLiteral("bin")), {});
    bench.prompter.answers.enqueue(Answer::No);
    bench.prompter.answers.enqueue(Answer::No);

    launcher.start(ButtonId::Paint);
    launcher.start(ButtonId::Paint);

    QCOMPARE(bench.prompter.messages.size(), 2);
    QVERIFY(bench.starter.starts.isEmpty());
    QVERIFY(launcher.paintFolder().isEmpty());
}

void tst_BarLauncher::failedStartIsLetBe()
{
    Bench bench;
    bench.file(QStringLiteral("bin"), QStringLiteral("Tallyhub"));
    BarLauncher launcher(bench.starter, bench.prompter, bench.folder(QStringLiteral("bin")), {});
    bench.starter.refuseAll(QStringLiteral("cannot be run"));

    launcher.start(ButtonId::CommsManager);

    QCOMPARE(bench.starter.starts.size(), 1);
    QVERIFY(bench.prompter.messages.isEmpty());
}

QTEST_GUILESS_MAIN(tst_BarLauncher)
#include "tst_BarLauncher.moc"
