#include "platform/ProgramLauncher.h"

#include "tests/fixtures/LaunchProbe.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using platform::ProgramLauncher;
using platform::ShowState;

class tst_ProgramLauncher : public QObject {
    Q_OBJECT

private slots:
    void startsTheProgramOfItsFolderWithItsArguments_data();
    void startsTheProgramOfItsFolderWithItsArguments();
    void refusesWhatIsNotInItsFolder_data();
    void refusesWhatIsNotInItsFolder();
    void reportsAProgramThatCannotRun();
};

void tst_ProgramLauncher::startsTheProgramOfItsFolderWithItsArguments_data()
{
    QTest::addColumn<int>("show");
    QTest::addColumn<QString>("expectedShow");
    QTest::newRow("normal") << int(ShowState::Normal) << QString();
    QTest::newRow("minimised without activation") << int(ShowState::MinimizedNoActivate)
                                                  << QStringLiteral("minimized-noactivate");
}

void tst_ProgramLauncher::startsTheProgramOfItsFolderWithItsArguments()
{
    QFETCH(int, show);
    QFETCH(QString, expectedShow);
    QTemporaryDir folder;
    fixtures::LaunchProbe probe(folder.path(), QStringLiteral("Tallyhub"), folder.filePath(QStringLiteral("record")));
    QVERIFY(probe.installed());
    // A show state of this program must not reach the started one unless asked for.
    qputenv(platform::ShowStateVariable, "minimized-noactivate");

    const QStringList arguments{QStringLiteral("7 \"Main St\" \"Direct\" \"\" 1 0 0 0 0"), QStringLiteral("é")};
    const platform::StartResult result =
        ProgramLauncher(folder.path()).start(QStringLiteral("Tallyhub"), arguments, ShowState(show));
    qunsetenv(platform::ShowStateVariable);
    QVERIFY2(result.started, qPrintable(result.error));

    const auto record = probe.waitForRecord();
    QVERIFY(record);
    QCOMPARE(record->arguments, arguments);
    QCOMPARE(record->show, expectedShow);
    QCOMPARE(QDir(record->folder).canonicalPath(), QDir(folder.path()).canonicalPath());
}

void tst_ProgramLauncher::refusesWhatIsNotInItsFolder_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("missing") << QStringLiteral("Tallyhub");
    QTest::newRow("on the search path only") << QStringLiteral("sh");
    QTest::newRow("a path") << QStringLiteral("/bin/sh");
    QTest::newRow("a path above") << QStringLiteral("../Tallyhub");
    QTest::newRow("a Windows path") << QStringLiteral("..\\Tallyhub");
    QTest::newRow("empty") << QString();
}

void tst_ProgramLauncher::refusesWhatIsNotInItsFolder()
{
    QFETCH(QString, program);
    QTemporaryDir folder;
    const platform::StartResult result = ProgramLauncher(folder.path()).start(program, {}, ShowState::Normal);
    QVERIFY(!result.started);
    QVERIFY(result.error.contains(QStringLiteral("not found")));
}

void tst_ProgramLauncher::reportsAProgramThatCannotRun()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Tallyhub")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a program");
    file.close();
    const platform::StartResult result =
        ProgramLauncher(folder.path()).start(QStringLiteral("Tallyhub"), {}, ShowState::Normal);
    QVERIFY(!result.started);
    QVERIFY(result.error.contains(QStringLiteral("cannot be run")));
}

QTEST_GUILESS_MAIN(tst_ProgramLauncher)
#include "tst_ProgramLauncher.moc"
