#include "venuebook/groups/GroupMembership.h"

#include <QTest>

using suite::sitestore::SiteInfo;
using venuebook::document::SiteListEntry;
namespace Membership = venuebook::groups::GroupMembership;
using Names = QList<QByteArray>;

using namespace Qt::StringLiterals;

class tst_GroupMembership : public QObject {
    Q_OBJECT
private slots:
    void isMember_data();
    void isMember();
    void setMembership_data();
    void setMembership();
    void membersOf();
    void listedSites_data();
    void listedSites();
};

void tst_GroupMembership::isMember_data()
{
    QTest::addColumn<Names>("groups");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("member");
    QTest::newRow("listed") << Names{"East", "West"} << "West" << true;
    QTest::newRow("another case") << Names{"East"} << "EAST" << true;
    QTest::newRow("code page letters in another case") << Names{"\xc9t\xe9"} << QString::fromUtf8("ÉTÉ") << true;
    QTest::newRow("a longer name") << Names{"East"} << "Eastern" << false;
    QTest::newRow("no groups") << Names{} << "East" << false;
}

void tst_GroupMembership::isMember()
{
    QFETCH(Names, groups);
    QFETCH(QString, group);
    QFETCH(bool, member);
    QCOMPARE(Membership::isMember(groups, group), member);
}

void tst_GroupMembership::setMembership_data()
{
    QTest::addColumn<Names>("before");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("member");
    QTest::addColumn<Names>("after");
    QTest::addColumn<bool>("changed");

    QTest::newRow("joins, in name order") << Names{"A", "C"} << "B" << true << Names{"A", "B", "C"} << true;
    QTest::newRow("already a member") << Names{"B"} << "B" << true << Names{"B"} << false;
    QTest::newRow("leaves") << Names{"A", "B"} << "B" << false << Names{"A"} << true;
    QTest::newRow("not a member, stays out") << Names{"A"} << "B" << false << Names{"A"} << false;
    QTest::newRow("renamed in case: the old name goes")
        << Names{"Lobby", "West"} << "LOBBY" << true << Names{"LOBBY", "West"} << true;
    QTest::newRow("renamed in case and left: no variant stays")
        << Names{"Lobby", "West"} << "LOBBY" << false << Names{"West"} << true;
    QTest::newRow("several variants become one")
        << Names{"LOBBY", "Lobby", "lobby"} << "Lobby" << true << Names{"Lobby"} << true;
}

void tst_GroupMembership::setMembership()
{
    QFETCH(Names, before);
    QFETCH(QString, group);
    QFETCH(bool, member);
    QFETCH(Names, after);
    QFETCH(bool, changed);

    SiteInfo site;
    site.groups = before;
    QCOMPARE(Membership::setMembership(site, group, member), changed);
    QCOMPARE(site.groups, after);
}

void tst_GroupMembership::membersOf()
{
    const QList<SiteListEntry> sites{{"Lobby", {"East"}, 0, 3}, {"Hall", {"west"}, 0, 3}, {"Gate", {"East", "West"}, 1, 4}};
    QCOMPARE(Membership::membersOf(sites, QStringLiteral("West")), (QStringList{u"Hall"_s, u"Gate"_s}));
    QCOMPARE(Membership::membersOf(sites, QStringLiteral("North")), QStringList());
}

void tst_GroupMembership::listedSites_data()
{
    QTest::addColumn<QStringList>("selectedGroups");
    QTest::addColumn<QList<int>>("listed");
    QTest::newRow("no group selected: every site") << QStringList{} << QList<int>{0, 1, 2, 3};
    QTest::newRow("one group") << QStringList{u"East"_s} << QList<int>{0, 2};
    QTest::newRow("two groups: either") << QStringList{u"East"_s, u"West"_s} << QList<int>{0, 1, 2};
    QTest::newRow("a group without members") << QStringList{u"North"_s} << QList<int>{};
}

void tst_GroupMembership::listedSites()
{
    QFETCH(QStringList, selectedGroups);
    QFETCH(QList<int>, listed);
    const QList<SiteListEntry> sites{
        {"Lobby", {"East"}, 0, 3}, {"Hall", {"West"}, 0, 3}, {"Gate", {"East", "West"}, 0, 3}, {"Yard", {}, 0, 3}};
    QCOMPARE(Membership::listedSites(sites, selectedGroups), listed);
}

QTEST_APPLESS_MAIN(tst_GroupMembership)
#include "tst_GroupMembership.moc"
