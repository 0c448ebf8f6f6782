#include "venuebook/groups/GroupNames.h"

#include <QTest>

namespace GroupNames = venuebook::groups::GroupNames;
using Verdict = GroupNames::NewGroupCheck::Verdict;
using namespace Qt::StringLiterals;

class tst_GroupNames : public QObject {
    Q_OBJECT
private slots:
    void cleaned();
    void listWith_data();
    void listWith();
    void listWithout_data();
    void listWithout();
    void editorRefusal_data();
    void editorRefusal();
    void checkNewGroup_data();
    void checkNewGroup();
};

void tst_GroupNames::cleaned()
{
    QCOMPARE(GroupNames::cleaned(u"  East Wing\t"_s), u"East Wing"_s);
    QCOMPARE(GroupNames::cleaned(u"   "_s), QString());
}

void tst_GroupNames::listWith_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("groupName");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("a new group, sorted without regard to case")
        << QStringList{u"west"_s, u"Central"_s} << "East" << QStringList{u"Central"_s, u"East"_s, u"west"_s};
    QTest::newRow("the first group") << QStringList{} << "East" << QStringList{u"East"_s};
    QTest::newRow("the same group again") << QStringList{u"East"_s, u"West"_s} << "East" << QStringList{u"East"_s, u"West"_s};
    QTest::newRow("renamed in case: the old spelling goes")
        << QStringList{u"lobby"_s, u"Annex"_s} << "Lobby" << QStringList{u"Annex"_s, u"Lobby"_s};
}

void tst_GroupNames::listWith()
{
    QFETCH(QStringList, listed);
    QFETCH(QString, groupName);
    QFETCH(QStringList, written);
    QCOMPARE(GroupNames::listWith(listed, groupName), written);
}

void tst_GroupNames::listWithout_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("keeps the list order") << QStringList{u"West"_s, u"East"_s, u"North"_s} << QStringList{u"East"_s}
                                          << QStringList{u"West"_s, u"North"_s};
    QTest::newRow("every group") << QStringList{u"West"_s, u"East"_s} << QStringList{u"East"_s, u"West"_s} << QStringList{};
    QTest::newRow("named in another case") << QStringList{u"West"_s, u"East"_s} << QStringList{u"EAST"_s} << QStringList{u"West"_s};
}

void tst_GroupNames::listWithout()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, written);
    QCOMPARE(GroupNames::listWithout(listed, removed), written);
}

void tst_GroupNames::editorRefusal_data()
{
    QTest::addColumn<QString>("groupName");
    QTest::addColumn<QString>("openedName");
    QTest::addColumn<QString>("refusal"); // empty: stored

    QTest::newRow("a new name") << "North" << "" << "";
    QTest::newRow("blank") << "" << "East" << "Group Name cannot be left blank.";
    QTest::newRow("new, taken in another case")
        << "EAST" << "" << "A group named EAST already exists.\r\nPlease enter a new group name.";
    QTest::newRow("opened, name unchanged") << "East" << "East" << "";
    QTest::newRow("opened, renamed in case") << "EAST" << "East" << "";
    QTest::newRow("opened, renamed to another group's name")
        << "west" << "East" << "A group named west already exists.\r\nPlease enter a new group name.";
    QTest::newRow("opened, renamed to a free name") << "South" << "East" << "";
}

void tst_GroupNames::editorRefusal()
{
    QFETCH(QString, groupName);
    QFETCH(QString, openedName);
    QFETCH(QString, refusal);
    QCOMPARE(GroupNames::editorRefusal(groupName, openedName, {u"East"_s, u"West"_s}).value_or(QString()), refusal);
}

void tst_GroupNames::checkNewGroup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("text");
    QTest::newRow("new") << "North" << Verdict::Accepted << "";
    QTest::newRow("empty, silently") << "" << Verdict::Empty << "";
    QTest::newRow("exists") << "East" << Verdict::Exists << "The group East already exists.";
    QTest::newRow("exists in another case") << "east" << Verdict::Exists << "The group east already exists.";
}

void tst_GroupNames::checkNewGroup()
{
    QFETCH(QString, name);
    QFETCH(Verdict, verdict);
    QFETCH(QString, text);
    const GroupNames::NewGroupCheck check = GroupNames::checkNewGroup(name, {u"East"_s, u"West"_s});
    QCOMPARE(check.verdict, verdict);
    QCOMPARE(check.text, text);
}

QTEST_APPLESS_MAIN(tst_GroupNames)
#include "tst_GroupNames.moc"
