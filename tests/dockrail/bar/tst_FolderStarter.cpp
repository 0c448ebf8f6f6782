// Starting a program by its full path: that file and no other.
#include "dockrail/bar/FolderStarter.h"

#include "tests/fixtures/LaunchProbe.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class tst_FolderStarter : public QObject {
    Q_OBJECT

private slots:
    void fullPathStartsThatProgramWithoutArguments();
    void pathThatIsNotFullStartsNothing_data();
    void pathThatIsNotFullStartsNothing();
};

void tst_FolderStarter::fullPathStartsThatProgramWithoutArguments()
{
    QTemporaryDir folder;
    fixtures::LaunchProbe probe(folder.path(), QStringLiteral("Tallyhub"), folder.filePath(QStringLiteral("record")));
    QVERIFY(probe.installed());

    const platform::StartResult result = dockrail::bar::FolderStarter().start(
        QDir(folder.path()).filePath(QStringLiteral("Tallyhub")), {}, platform::ShowState::Normal);

    QVERIFY2(result.started, qPrintable(result.error));
    const std::optional<fixtures::ProbeRecord> record = probe.waitForRecord();
    QVERIFY(record);
    QVERIFY(record->arguments.isEmpty());
    QVERIFY(record->show.isEmpty());
}

void tst_FolderStarter::pathThatIsNotFullStartsNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("bare name") << QStringLiteral("Tallyhub");
    QTest::newRow("relative path") << QStringLiteral("probe/Tallyhub");
    QTest::newRow("empty") << QString();
}

void tst_FolderStarter::pathThatIsNotFullStartsNothing()
{
    QFETCH(QString, path);
    // A program of that name in the working folder is not what a bare name means.
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("probe"));
    fixtures::LaunchProbe here(folder.path(), QStringLiteral("Tallyhub"), folder.filePath(QStringLiteral("record")));
    fixtures::LaunchProbe below(folder.filePath(QStringLiteral("probe")), QStringLiteral("Tallyhub"),
                                folder.filePath(QStringLiteral("record")));
    QVERIFY(QDir::setCurrent(folder.path()));

    const platform::StartResult result =
        dockrail::bar::FolderStarter().start(path, {}, platform::ShowState::Normal);

    QVERIFY(!result.started);
    QVERIFY(!result.error.isEmpty());
}

QTEST_GUILESS_MAIN(tst_FolderStarter)
#include "tst_FolderStarter.moc"
