#include "venuebook/groups/GroupEditorSetup.h"

#include <QTest>

using venuebook::document::SiteListEntry;
using venuebook::groups::GroupEditorSetup;

using namespace Qt::StringLiterals;

class tst_GroupEditorSetup : public QObject {
    Q_OBJECT
private slots:
    void opens_data();
    void opens();
};

void tst_GroupEditorSetup::opens_data()
{
    QTest::addColumn<bool>("newGroup");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("members");
    QTest::newRow("opened group: its members") << false << "East" << QList<int>{} << QStringList{u"Lobby"_s, u"Gate"_s};
    QTest::newRow("opened group held in another case") << false << "WEST" << QList<int>{} << QStringList{u"Hall"_s};
    QTest::newRow("new group: the selected sites") << true << "" << QList<int>{2, 1} << QStringList{u"Gate"_s, u"Hall"_s};
    QTest::newRow("new group, nothing selected") << true << "" << QList<int>{} << QStringList{};
    QTest::newRow("new group, a stale index") << true << "" << QList<int>{0, 7} << QStringList{u"Lobby"_s};
}

void tst_GroupEditorSetup::opens()
{
    QFETCH(bool, newGroup);
    QFETCH(QString, group);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, members);
    const QList<SiteListEntry> sites{{"Lobby", {"East"}, 0, 3}, {"Hall", {"West"}, 0, 3}, {"Gate", {"East"}, 0, 3}};
    const GroupEditorSetup setup =
        newGroup ? GroupEditorSetup::forNewGroup(sites, selected) : GroupEditorSetup::forGroup(sites, group);
    QCOMPARE(setup.openedName, group);
    QCOMPARE(setup.allSites, (QStringList{u"Lobby"_s, u"Hall"_s, u"Gate"_s}));
    QCOMPARE(setup.members, members);
}

QTEST_APPLESS_MAIN(tst_GroupEditorSetup)
#include "tst_GroupEditorSetup.moc"
