#include "venuebook/groups/GroupChanges.h"

#include "tests/venuebook/groups/GroupsFixture.h"

#include "platform/ProfileFile.h"

#include <QTest>

using groupstest::Fixture;
using groupstest::Memberships;
using suite::sitestore::SiteStore;
using venuebook::groups::GroupChanges;
using namespace Qt::StringLiterals;

class tst_GroupChanges : public QObject {
    Q_OBJECT
private slots:
    void saveGroup_data();
    void saveGroup();
    void removeGroups_data();
    void removeGroups();
    void databaseFailureChangesNothing_data();
    void databaseFailureChangesNothing();
    void profileFailureLeavesTheDatabase();
};

void tst_GroupChanges::saveGroup_data()
{
    QTest::addColumn<Memberships>("before");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("groupName");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<Memberships>("after");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("new group with members, site names matched without case")
        << Memberships{{"Lobby", {"West"}}} << QStringList{u"West"_s} << "East" << QStringList{u"lobby"_s, u"GATE"_s}
        << Memberships{{"Lobby", {"East", "West"}}, {"Hall", {}}, {"Gate", {"East"}}} << QStringList{u"East"_s, u"West"_s};
    QTest::newRow("new group without members is still listed")
        << Memberships{} << QStringList{u"West"_s} << "Annex" << QStringList{}
        << Memberships{{"Lobby", {}}, {"Hall", {}}, {"Gate", {}}} << QStringList{u"Annex"_s, u"West"_s};
    QTest::newRow("opened group: members joined and left")
        << Memberships{{"Lobby", {"East"}}, {"Hall", {"East"}}} << QStringList{u"East"_s} << "East" << QStringList{u"Hall"_s, u"Gate"_s}
        << Memberships{{"Lobby", {}}, {"Hall", {"East"}}, {"Gate", {"East"}}} << QStringList{u"East"_s};
    QTest::newRow("renamed in case: every membership moves, no old name left")
        << Memberships{{"Lobby", {"lobby group"}}, {"Hall", {"lobby group"}}} << QStringList{u"Annex"_s, u"lobby group"_s}
        << "Lobby Group" << QStringList{u"Lobby"_s, u"Hall"_s}
        << Memberships{{"Lobby", {"Lobby Group"}}, {"Hall", {"Lobby Group"}}, {"Gate", {}}}
        << QStringList{u"Annex"_s, u"Lobby Group"_s};
    QTest::newRow("renamed: the old group stays with its members")
        << Memberships{{"Lobby", {"East"}}} << QStringList{u"East"_s} << "North" << QStringList{u"Lobby"_s, u"Hall"_s}
        << Memberships{{"Lobby", {"East", "North"}}, {"Hall", {"North"}}, {"Gate", {}}} << QStringList{u"East"_s, u"North"_s};
}

void tst_GroupChanges::saveGroup()
{
    QFETCH(Memberships, before);
    QFETCH(QStringList, listed);
    QFETCH(QString, groupName);
    QFETCH(QStringList, members);
    QFETCH(Memberships, after);
    QFETCH(QStringList, written);

    Fixture f;
    f.prepare(before, listed);
    QCOMPARE(f.changes->saveGroup(groupName, members), std::nullopt);
    QCOMPARE(f.storedGroups(), after);
    QCOMPARE(f.changes->listedGroups(), written);
}

void tst_GroupChanges::removeGroups_data()
{
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<Memberships>("after");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("one group, the others in list order")
        << QStringList{u"East"_s} << Memberships{{"Lobby", {"West"}}, {"Hall", {}}, {"Gate", {"North"}}}
        << QStringList{u"West"_s, u"North"_s};
    QTest::newRow("every group empties the list and every site")
        << QStringList{u"West"_s, u"East"_s, u"North"_s} << Memberships{{"Lobby", {}}, {"Hall", {}}, {"Gate", {}}}
        << QStringList{};
}

void tst_GroupChanges::removeGroups()
{
    QFETCH(QStringList, removed);
    QFETCH(Memberships, after);
    QFETCH(QStringList, written);

    Fixture f;
    f.prepare({{"Lobby", {"East", "West"}}, {"Hall", {"east"}}, {"Gate", {"North"}}}, {u"West"_s, u"East"_s, u"North"_s});
    QCOMPARE(f.changes->removeGroups(removed), std::nullopt);
    QCOMPARE(f.storedGroups(), after);
    QCOMPARE(f.changes->listedGroups(), written);
}

void tst_GroupChanges::databaseFailureChangesNothing_data()
{
    QTest::addColumn<bool>("locked"); // else damaged
    QTest::addColumn<bool>("remove"); // else save
    QTest::newRow("locked, save") << true << false;
    QTest::newRow("locked, remove") << true << true;
    QTest::newRow("damaged, save") << false << false;
    QTest::newRow("damaged, remove") << false << true;
}

void tst_GroupChanges::databaseFailureChangesNothing()
{
    QFETCH(bool, locked);
    QFETCH(bool, remove);

    Fixture f;
    f.prepare();
    std::unique_ptr<SiteStore> holder;
    if (locked) {
        holder = std::make_unique<SiteStore>(f.database(), SiteStore::Access::Change);
    } else {
        QByteArray database = Fixture::readFile(f.database());
        // The first free-list page loses its magic number.
        database[12] = 0x34;
        database[13] = 0x12;
        QVERIFY(Fixture::writeFile(f.database(), database));
    }
    const QString expected = f.storeFailure();
    QVERIFY(!expected.isEmpty());
    const QList<QByteArray> files = f.files();

    const std::optional<QString> failure =
        remove ? f.changes->removeGroups({u"East"_s}) : f.changes->saveGroup(u"South"_s, {u"Hall"_s});
    QCOMPARE(failure, expected);
    holder.reset();
    QCOMPARE(f.files(), files);
}

void tst_GroupChanges::profileFailureLeavesTheDatabase()
{
    Fixture f;
    f.prepare();
    const QByteArray database = Fixture::readFile(f.database());
    // A folder where the profile should be: it reads as empty and cannot be written.
    const QString blocked = f.windowsFile(QStringLiteral("Blocked.ini"));
    QVERIFY(QDir().mkpath(blocked));
    suite::profile::VenuebookProfile profile{platform::ProfileFile(blocked)};

    GroupChanges changes(f.install(), profile);
    for (const bool remove : {false, true}) {
        const std::optional<QString> failure =
            remove ? changes.removeGroups({u"East"_s}) : changes.saveGroup(u"South"_s, {u"Hall"_s});
        QVERIFY(failure.has_value());
        QVERIFY2(failure->startsWith(QDir::toNativeSeparators(blocked) + QStringLiteral(" could not be written: ")),
                 qPrintable(*failure));
        QCOMPARE(Fixture::readFile(f.database()), database);
    }
}

QTEST_GUILESS_MAIN(tst_GroupChanges)
#include "tst_GroupChanges.moc"
