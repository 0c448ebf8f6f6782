#include "venuebook/sites/GroupLists.h"

#include <QTest>

using namespace Qt::StringLiterals;
using suite::sitestore::SiteInfo;
using venuebook::sites::CreatedGroup;
using venuebook::sites::GroupLists;

class tst_GroupLists : public QObject {
    Q_OBJECT
private slots:
    void listsAreSorted();
    void joinAndLeave();
    void nothingSelected_data();
    void nothingSelected();
    void createdGroup_data();
    void createdGroup();
};

void tst_GroupLists::listsAreSorted()
{
    SiteInfo site;
    site.joinGroup("west");
    site.joinGroup("East");
    const GroupLists lists({u"north"_s, u"East"_s, u"south"_s}, site);
    QCOMPARE(lists.available(), QStringList({u"East"_s, u"north"_s, u"south"_s}));
    QCOMPARE(lists.joined(), QStringList({u"East"_s, u"west"_s}));
}

void tst_GroupLists::joinAndLeave()
{
    SiteInfo site;
    site.joinGroup("East");
    GroupLists lists({u"East"_s, u"North"_s, u"South"_s}, site);
    QVERIFY(!lists.join({u"East"_s, u"North"_s}));
    QCOMPARE(site.groups, QList<QByteArray>({"East", "North"}));
    QVERIFY(!lists.leave({u"East"_s}));
    QCOMPARE(site.groups, QList<QByteArray>({"North"}));
    QVERIFY(!lists.availableChanged());
}

void tst_GroupLists::nothingSelected_data()
{
    QTest::addColumn<bool>("joining");
    QTest::addColumn<QString>("warning");
    QTest::newRow("join") << true
                          << u"You must first select a group or groups from\r\nthe list of available groups."_s;
    QTest::newRow("leave") << false
                           << u"You must first select a group or groups from\r\n the list of joined groups."_s;
}

void tst_GroupLists::nothingSelected()
{
    QFETCH(bool, joining);
    QFETCH(QString, warning);
    SiteInfo site;
    site.joinGroup("East");
    GroupLists lists({u"East"_s}, site);
    QCOMPARE((joining ? lists.join({}) : lists.leave({})).value_or(QString()), warning);
    QCOMPARE(site.groups, QList<QByteArray>({"East"}));
}

void tst_GroupLists::createdGroup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("join");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QList<QByteArray>>("joined");
    QTest::addColumn<bool>("changed");

    const QStringList before{u"East"_s, u"North"_s};
    QTest::newRow("joined") << u"Central"_s << true << QString() << QStringList({u"Central"_s, u"East"_s, u"North"_s})
                            << QList<QByteArray>({"Central"}) << true;
    QTest::newRow("not joined") << u"West"_s << false << QString() << QStringList({u"East"_s, u"North"_s, u"West"_s})
                                << QList<QByteArray>() << true;
    QTest::newRow("empty name") << QString() << true << QString() << before << QList<QByteArray>() << false;
    QTest::newRow("exists") << u"North"_s << true << u"The group North already exists."_s << before
                            << QList<QByteArray>() << false;
}

void tst_GroupLists::createdGroup()
{
    QFETCH(QString, name);
    QFETCH(bool, join);
    QFETCH(QString, message);
    QFETCH(QStringList, available);
    QFETCH(QList<QByteArray>, joined);
    QFETCH(bool, changed);
    SiteInfo site;
    GroupLists lists({u"North"_s, u"East"_s}, site);
    QCOMPARE(lists.addCreated(CreatedGroup{name, join}).value_or(QString()), message);
    QCOMPARE(lists.available(), available);
    QCOMPARE(site.groups, joined);
    QCOMPARE(lists.availableChanged(), changed);
}

QTEST_APPLESS_MAIN(tst_GroupLists)
#include "tst_GroupLists.moc"
