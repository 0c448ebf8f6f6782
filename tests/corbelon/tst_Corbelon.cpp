#include "tests/corbelon/ExportSamples.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/platform/FifoFile.h"

#include "platform/RunTimeError.h"
#include "suite/sitestore/SiteInfo.h"
#include "suite/sitestore/SiteStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTest>

using suite::sitestore::SiteInfo;
using suite::sitestore::SiteStore;

namespace {

struct Run {
    int exitCode = -1;
    QByteArray errors;
};

} // namespace

// Corbelon as the setup wizard and the user start it, on a fresh install folder each time.
class tst_Corbelon : public QObject {
    Q_OBJECT

private slots:
    void init();

    void wizardSiteFile_data();
    void wizardSiteFile();
    void namesDifferingInCase();
    void memberships();
    void messageBlocks();
    void inputsDeleted();
    void failingImportKeepsEverything_data();
    void failingImportKeepsEverything();
    void somethingElseInAnExportsPlace_data();
    void somethingElseInAnExportsPlace();
    void missingSiteFileKeepsDatabase();
    void changeDuringTheRebuildWaitsOrIsRefused_data();
    void changeDuringTheRebuildWaitsOrIsRefused();
    void withoutRebuildSwitch_data();
    void withoutRebuildSwitch();

private:
    QString file(const QString &name) const { return QDir(m_folders.install()).filePath(name); }
    QString siteBase() const { return file(suite::sitestore::SiteBaseFileName); }
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray contents(const QString &name) const;
    // Runs the program; one still running after `timeoutMs` is killed and gives exit code -1.
    Run corbelon(const QStringList &arguments, int timeoutMs = -1) const;
    QList<SiteInfo> storedSites() const;
    void storeOldDatabase() const;

    fixtures::TestFolders m_folders;
};

void tst_Corbelon::init()
{
    QDir install(m_folders.install());
    install.removeRecursively();
    QDir().mkpath(m_folders.install());
}

void tst_Corbelon::write(const QString &name, const QByteArray &bytes) const
{
    QFile out(file(name));
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), bytes.size());
}

QByteArray tst_Corbelon::contents(const QString &name) const
{
    QFile in(file(name));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

Run tst_Corbelon::corbelon(const QStringList &arguments, int timeoutMs) const
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Corbelon"));
    process.setArguments(arguments);
    process.start();
    Run run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(-1);
        return run;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.errors = process.readAllStandardError();
    return run;
}

QList<SiteInfo> tst_Corbelon::storedSites() const
{
    QList<SiteInfo> sites;
    SiteStore store(siteBase(), SiteStore::Access::Read);
    store.visit([&sites](const QByteArray &, const QByteArray &record) {
        const auto read = SiteInfo::fromBytes(record);
        if (read.site)
            sites.append(*read.site);
    });
    store.close();
    return sites;
}

void tst_Corbelon::storeOldDatabase() const
{
    SiteInfo old;
    old.siteName = "Old";
    SiteStore store(siteBase(), SiteStore::Access::Change);
    QVERIFY(store.insertNew(old.siteName, old.toBytes()));
    store.close();
}

void tst_Corbelon::wizardSiteFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint32>("compatibility");
    QTest::newRow("serial sign") << QStringLiteral("SITE.DAT")
                                 << samples::wizardSiteLine("UsersFirstSerialSite", "0", "UsersFirstSerialDevice") << 0;
    QTest::newRow("full colour, trailing 1")
        << QStringLiteral("SITE.DAT") << samples::wizardSiteLine("UsersFirstSerialSite", "32772", "UsersFirstSerialDevice", "1")
        << 32772;
    QTest::newRow("converter's name") << QStringLiteral("site.dat")
                                      << samples::wizardSiteLine("UsersFirstSerialSite", "3", "UsersFirstSerialDevice") << 3;
}

void tst_Corbelon::wizardSiteFile()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, line);
    QFETCH(qint32, compatibility);
    write(fileName, line);

    const Run run = corbelon({QStringLiteral("/n")});
    QCOMPARE(run.errors, QByteArray());
    QCOMPARE(run.exitCode, 0);

    SiteInfo expected;
    expected.siteName = "UsersFirstSerialSite";
    expected.compatibility = compatibility;
    expected.editorTransmit = 1;
    expected.deviceName = "UsersFirstSerialDevice";
    QCOMPARE(storedSites(), QList<SiteInfo>{expected});
    QVERIFY(!QFile::exists(file(fileName)));
}

void tst_Corbelon::namesDifferingInCase()
{
    write(QStringLiteral("site.dat"),
          samples::wizardSiteLine("Lobby", "0", "First") + samples::wizardSiteLine("LOBBY", "0", "Second"));
    QCOMPARE(corbelon({QStringLiteral("/n")}).exitCode, 0);
    const QList<SiteInfo> sites = storedSites();
    QCOMPARE(sites.size(), 1);
    QCOMPARE(sites[0].siteName, QByteArray("Lobby"));
    QCOMPARE(sites[0].deviceName, QByteArray("First"));
}

void tst_Corbelon::memberships()
{
    write(QStringLiteral("site.dat"),
          samples::wizardSiteLine("Lobby", "0", "Dev") + samples::wizardSiteLine("Caf\xe9", "0", "Dev"));
    write(QStringLiteral("sitegrp.dat"), "Lobby;Zeta;\r\nLobby;Alpha;\r\nLOBBY;Other;\r\nCaf\xe9;Gr\xfcn;\r\n"
                                         "Lobby;Sales;\r\nNowhere;Sales;\r\n");
    QCOMPARE(corbelon({QStringLiteral("/n")}).exitCode, 0);
    const QList<SiteInfo> sites = storedSites();
    QCOMPARE(sites.size(), 2);
    QCOMPARE(sites[0].siteName, QByteArray("Caf\xe9")); // 0xE9 sorts after the ASCII letters
    QCOMPARE(sites[0].groups, (QList<QByteArray>{"Gr\xfcn"}));
    QCOMPARE(sites[1].siteName, QByteArray("Lobby"));
    QCOMPARE(sites[1].groups, (QList<QByteArray>{"Alpha", "Sales", "Zeta"}));
}

void tst_Corbelon::messageBlocks()
{
    write(QStringLiteral("site.dat"),
          samples::wizardSiteLine("Lobby", "0", "Dev") + samples::wizardSiteLine("Annex", "0", "Dev"));
    write(QStringLiteral("message.dat"),
          "Lobby;\r\n" + samples::messageLine("late.msw", 0, 3) + samples::messageLine("early.msw", 8, 1, "Weekdays") +
              "Nowhere;\r\n" + samples::messageLine("lost.msw", 0, 1) +
              "ANNEX;\r\n" + samples::messageLine("first.msw", 0, 2) + samples::messageLine("second.msw", 0, 2) +
              "Lobby;\r\n" + samples::messageLine("middle.msw", 0, 2).chopped(2));
    const Run run = corbelon({QStringLiteral("/n")});
    QCOMPARE(run.errors, QByteArray());
    QCOMPARE(run.exitCode, 0);

    const QList<SiteInfo> sites = storedSites();
    QCOMPARE(sites.size(), 2);
    auto fileNames = [](const SiteInfo &site) {
        QList<QByteArray> names;
        for (const auto &message : site.messages)
            names.append(message.fileName);
        return names;
    };
    QCOMPARE(sites[0].siteName, QByteArray("Annex"));
    QCOMPARE(fileNames(sites[0]), (QList<QByteArray>{"first.msw", "second.msw"}));
    QCOMPARE(sites[1].siteName, QByteArray("Lobby"));
    QCOMPARE(fileNames(sites[1]), (QList<QByteArray>{"early.msw", "middle.msw", "late.msw"}));
    QCOMPARE(sites[1].messages[0].startDay, 8);
    QCOMPARE(sites[1].messages[0].stopDayText, QByteArray("Weekdays"));
    QCOMPARE(sites[1].messages[0].folder, QByteArray("c:\\msgs"));
}

void tst_Corbelon::inputsDeleted()
{
    storeOldDatabase();
    write(QStringLiteral("SITE.DAT"), samples::wizardSiteLine("Lobby", "0", "Dev"));
    write(QStringLiteral("sitegrp.dat"), "Lobby;Sales;\r\n");
    write(QStringLiteral("message.dat"), "Lobby;\r\n" + samples::messageLine("a.msw", 0, 1));
    QCOMPARE(corbelon({QStringLiteral("-n")}).exitCode, 0);

    QVERIFY(!QFile::exists(file(QStringLiteral("SITE.DAT"))));
    QVERIFY(!QFile::exists(file(QStringLiteral("sitegrp.dat"))));
    QVERIFY(!QFile::exists(file(QStringLiteral("message.dat"))));
    // The old database is replaced, not added to; nothing of the build is left behind.
    const QList<SiteInfo> sites = storedSites();
    QCOMPARE(sites.size(), 1);
    QCOMPARE(sites[0].siteName, QByteArray("Lobby"));
    QCOMPARE(sites[0].groups.size(), 1);
    QCOMPARE(sites[0].messages.size(), 1);
    const QStringList left = QDir(m_folders.install()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, (QStringList{QStringLiteral("sitebase32.dat"), QStringLiteral("sitebase32.dat.writelock")}));
}

void tst_Corbelon::failingImportKeepsEverything_data()
{
    QTest::addColumn<QByteArray>("siteFile");
    QTest::addColumn<bool>("databaseIsFolder");
    QTest::newRow("site name with a NUL byte")
        << samples::wizardSiteLine("Lobby", "0", "Dev") + samples::wizardSiteLine(QByteArray("Bad\0name", 8), "0", "Dev")
        << false;
    QTest::newRow("database cannot be replaced") << samples::wizardSiteLine("Lobby", "0", "Dev") << true;
}

void tst_Corbelon::failingImportKeepsEverything()
{
    QFETCH(QByteArray, siteFile);
    QFETCH(bool, databaseIsFolder);
    if (databaseIsFolder)
        QVERIFY(QDir().mkpath(siteBase()));
    else
        storeOldDatabase();
    const QByteArray oldDatabase = contents(suite::sitestore::SiteBaseFileName);
    const QByteArray groups = "Lobby;Sales;\r\n";
    const QByteArray messages = "Lobby;\r\n" + samples::messageLine("a.msw", 0, 1);
    write(QStringLiteral("site.dat"), siteFile);
    write(QStringLiteral("sitegrp.dat"), groups);
    write(QStringLiteral("message.dat"), messages);

    const Run run = corbelon({QStringLiteral("/n")});
    QVERIFY(run.exitCode > 0);
    QVERIFY(run.errors.contains("not rebuilt"));

    QCOMPARE(QFileInfo(siteBase()).isDir(), databaseIsFolder);
    QCOMPARE(contents(suite::sitestore::SiteBaseFileName), oldDatabase);
    QCOMPARE(contents(QStringLiteral("site.dat")), siteFile);
    QCOMPARE(contents(QStringLiteral("sitegrp.dat")), groups);
    QCOMPARE(contents(QStringLiteral("message.dat")), messages);
    const QStringList builds = QDir(m_folders.install()).entryList({QStringLiteral("sitebase32.dat.*")}, QDir::Files | QDir::Hidden);
    QCOMPARE(builds, QStringList{QStringLiteral("sitebase32.dat.writelock")});
}

void tst_Corbelon::somethingElseInAnExportsPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::newRow("site.dat a FIFO") << QStringLiteral("site.dat") << QStringLiteral("fifo");
    QTest::newRow("site.dat a link to a device") << QStringLiteral("site.dat") << QStringLiteral("device");
    QTest::newRow("site.dat a folder") << QStringLiteral("site.dat") << QStringLiteral("folder");
    QTest::newRow("sitegrp.dat a FIFO") << QStringLiteral("sitegrp.dat") << QStringLiteral("fifo");
    QTest::newRow("message.dat a link to a device") << QStringLiteral("message.dat") << QStringLiteral("device");
}

void tst_Corbelon::somethingElseInAnExportsPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    storeOldDatabase();
    const QByteArray oldDatabase = contents(suite::sitestore::SiteBaseFileName);
    const QMap<QString, QByteArray> exports{{QStringLiteral("site.dat"), samples::wizardSiteLine("Lobby", "0", "Dev")},
                                            {QStringLiteral("sitegrp.dat"), "Lobby;Sales;\r\n"},
                                            {QStringLiteral("message.dat"), "Lobby;\r\n" + samples::messageLine("a.msw", 0, 1)}};
    for (auto each = exports.cbegin(); each != exports.cend(); ++each) {
        if (each.key() != name)
            write(each.key(), each.value());
    }
    if (kind == QStringLiteral("fifo"))
        QVERIFY(FifoFile(file(name)).made());
    else if (kind == QStringLiteral("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file(name)));
    else
        QVERIFY(QDir().mkpath(file(name)));

    // Refused at once: neither waited on nor read without end.
    const Run run = corbelon({QStringLiteral("/n")}, 20000);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QFile::encodeName(file(name)) + " cannot be read"), run.errors.constData());
    QCOMPARE(contents(suite::sitestore::SiteBaseFileName), oldDatabase);
    for (auto each = exports.cbegin(); each != exports.cend(); ++each) {
        if (each.key() != name)
            QCOMPARE(contents(each.key()), each.value());
    }
}

void tst_Corbelon::missingSiteFileKeepsDatabase()
{
    storeOldDatabase();
    const QByteArray oldDatabase = contents(suite::sitestore::SiteBaseFileName);
    write(QStringLiteral("message.dat"), "Old;\r\n" + samples::messageLine("a.msw", 0, 1));

    const Run run = corbelon({QStringLiteral("/n")});
    QVERIFY(run.exitCode > 0);
    QVERIFY(run.errors.contains("site.dat"));
    QCOMPARE(contents(suite::sitestore::SiteBaseFileName), oldDatabase);
    QVERIFY(QFile::exists(file(QStringLiteral("message.dat"))));
}

void tst_Corbelon::changeDuringTheRebuildWaitsOrIsRefused_data()
{
    QTest::addColumn<int>("lockWaitMs");
    QTest::newRow("waiting as the site manager does") << 10000;
    QTest::newRow("giving up at once") << 1;
}

void tst_Corbelon::changeDuringTheRebuildWaitsOrIsRefused()
{
    QFETCH(int, lockWaitMs);
    storeOldDatabase();
    // Exports large enough for the rebuild to take a while.
    constexpr int ExportedSites = 20000;
    QByteArray sites;
    QByteArray messages;
    for (int i = 0; i < ExportedSites; ++i) {
        const QByteArray name = "Exported " + QByteArray::number(i);
        sites += samples::wizardSiteLine(name, "0", "Dev");
        messages += name + ";\r\n" + samples::messageLine("a.msw", 0, 1) + samples::messageLine("b.msw", 0, 2);
    }
    write(QStringLiteral("site.dat"), sites);
    write(QStringLiteral("message.dat"), messages);

    QProcess rebuild;
    rebuild.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Corbelon"));
    rebuild.setArguments({QStringLiteral("/n")});
    rebuild.start();
    QVERIFY(rebuild.waitForStarted());
    // The rebuild is under way once the new database is being written beside the old one.
    const auto building = [this] {
        QStringList names = QDir(m_folders.install()).entryList({QStringLiteral("sitebase32.dat.*")}, QDir::Files);
        names.removeAll(QStringLiteral("sitebase32.dat.writelock"));
        return !names.isEmpty();
    };
    while (!building() && rebuild.state() == QProcess::Running)
        QTest::qWait(1);
    QVERIFY2(building(), "the rebuild ended before it was seen");

    // A writer that stores a site in a session of its own, again and again, until the rebuild
    // has ended: each site it was told is stored must be in the new database.
    QList<QByteArray> stored;
    int refused = 0;
    for (int i = 0; rebuild.state() == QProcess::Running; ++i) {
        SiteInfo site;
        site.siteName = "Written " + QByteArray::number(i);
        try {
            SiteStore store(siteBase(), SiteStore::Access::Change, std::chrono::milliseconds(lockWaitMs));
            QVERIFY(store.insertNew(site.siteName, site.toBytes()));
            store.close();
            stored.append(site.siteName);
        } catch (const platform::RunTimeError &error) {
            QCOMPARE(error.number(), int(platform::RunTimeError::PermissionDenied));
            ++refused;
        }
        rebuild.waitForFinished(0);
    }
    QCOMPARE(rebuild.exitStatus(), QProcess::NormalExit);
    QCOMPARE(rebuild.exitCode(), 0);

    QSet<QByteArray> names;
    for (const SiteInfo &site : storedSites())
        names.insert(site.siteName);
    for (const QByteArray &name : std::as_const(stored))
        QVERIFY2(names.contains(name), name.constData());
    QCOMPARE(names.size(), ExportedSites + stored.size());
    QVERIFY(!names.contains("Old"));
    if (lockWaitMs < 10)
        QVERIFY(refused > 0);
    else
        QVERIFY(!stored.isEmpty());
}

void tst_Corbelon::withoutRebuildSwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("oldDatabase");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("errors");
    QTest::newRow("no old database") << QStringList{} << false << 0 << QByteArray();
    QTest::newRow("upper-case switch") << QStringList{QStringLiteral("/N")} << false << 0 << QByteArray();
    QTest::newRow("old database") << QStringList{} << true << 1 << QByteArray("CreateProcess failed.\n");
}

void tst_Corbelon::withoutRebuildSwitch()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, oldDatabase);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, errors);
    if (oldDatabase)
        write(QStringLiteral("sitebase.dat"), "old");
    storeOldDatabase();
    const QByteArray database = contents(suite::sitestore::SiteBaseFileName);
    const QByteArray sites = samples::wizardSiteLine("Lobby", "0", "Dev");
    write(QStringLiteral("site.dat"), sites);

    const Run run = corbelon(arguments);
    QCOMPARE(run.errors, errors);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(contents(suite::sitestore::SiteBaseFileName), database);
    QCOMPARE(contents(QStringLiteral("site.dat")), sites);
}

QTEST_GUILESS_MAIN(tst_Corbelon)
#include "tst_Corbelon.moc"
