#include "venuebook/messages/RememberedSchedules.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::ProfileFile;
using suite::sitestore::MsgListItem;
using venuebook::messages::RememberedSchedules;

namespace {

MsgListItem scheduled(const QByteArray &name, qint32 startDay = 2)
{
    MsgListItem item;
    item.fileName = name;
    item.folder = "/m/";
    item.startDay = startDay;
    item.startTime = 48;
    item.stopDay = 1;
    item.stopTime = 102;
    item.startDayText = "Monday";
    item.startTimeText = "08:00 AM";
    item.stopDayText = "Monday";
    item.stopTimeText = "05:00 PM";
    return item;
}

MsgListItem fresh(const QByteArray &name)
{
    MsgListItem item;
    item.fileName = name;
    item.folder = "/m/";
    item.startDayText = "Always";
    return item;
}

} // namespace

class tst_RememberedSchedules : public QObject {
    Q_OBJECT
private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void recallOfAnUnknownNameChangesNothing();
    void newestFirstAndOldestDropsOut();
    void rememberedAgainKeepsItsPlace();
    void listSectionNameIsNeverRemembered_data();
    void listSectionNameIsNeverRemembered();
    void oldestNamedLikeTheListLeavesTheList();
    void recalledTextsAreCut();
    void aCountBeyondTheListMovesOnlyItsNames();

private:
    QStringList list() const { return file().numberedList(QStringLiteral("Messages"), QStringLiteral("msw")); }
    ProfileFile file() const { return ProfileFile(m_dir->filePath(RememberedSchedules::FileName)); }
    RememberedSchedules schedules() const { return RememberedSchedules(file()); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_RememberedSchedules::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void tst_RememberedSchedules::roundTrip_data()
{
    QTest::addColumn<MsgListItem>("item");
    QTest::newRow("weekday") << scheduled("lunch.msw");
    MsgListItem dated = scheduled("Sale.MSW", 12);
    dated.startDayText = "7/4/2003";
    dated.startTimeText = "09:05 AM";
    dated.stopDayText = "7/5/2003";
    dated.stopTimeText = "05:30 PM";
    dated.runDates = "040720030905050720031730";
    QTest::newRow("dated, letter case kept") << dated;
    MsgListItem always = scheduled("always.msw", 0);
    always.startTimeText.clear();
    always.stopDayText.clear();
    always.stopTimeText.clear();
    always.startDayText = "Always";
    QTest::newRow("always, empty texts") << always;
}

void tst_RememberedSchedules::roundTrip()
{
    QFETCH(MsgListItem, item);
    schedules().remember(item, 30);
    QCOMPARE(list(), QStringList{QString::fromLatin1(item.fileName)});

    MsgListItem again = fresh(item.fileName);
    again.folder = "/elsewhere/";
    schedules().recall(again);
    MsgListItem expected = item;
    expected.folder = "/elsewhere/";
    QCOMPARE(again, expected);
}

void tst_RememberedSchedules::recallOfAnUnknownNameChangesNothing()
{
    schedules().remember(scheduled("a.msw"), 30);
    MsgListItem other = fresh("b.msw");
    schedules().recall(other);
    QCOMPARE(other, fresh("b.msw"));
}

void tst_RememberedSchedules::newestFirstAndOldestDropsOut()
{
    for (char c = 'a'; c <= 'd'; ++c)
        schedules().remember(scheduled(QByteArray(1, c) + ".msw"), 3);
    QCOMPARE(list(), (QStringList{QStringLiteral("d.msw"), QStringLiteral("c.msw"), QStringLiteral("b.msw")}));
    QCOMPARE(file().integer(QStringLiteral("Messages"), QStringLiteral("Count")), 3);
    QVERIFY(!file().contains(QStringLiteral("a.msw"), QStringLiteral("StartTimeInt")));
    QVERIFY(file().contains(QStringLiteral("b.msw"), QStringLiteral("StartTimeInt")));

    MsgListItem dropped = fresh("a.msw");
    schedules().recall(dropped);
    QCOMPARE(dropped, fresh("a.msw"));
}

void tst_RememberedSchedules::rememberedAgainKeepsItsPlace()
{
    for (char c = 'a'; c <= 'c'; ++c)
        schedules().remember(scheduled(QByteArray(1, c) + ".msw"), 30);
    MsgListItem changed = scheduled("a.msw", 5);
    changed.startDayText = "Thursday";
    schedules().remember(changed, 30);
    QCOMPARE(list(), (QStringList{QStringLiteral("c.msw"), QStringLiteral("b.msw"), QStringLiteral("a.msw")}));
    QCOMPARE(file().integer(QStringLiteral("Messages"), QStringLiteral("Count")), 3);
    MsgListItem recalled = fresh("a.msw");
    schedules().recall(recalled);
    QCOMPARE(recalled.startDay, 5);
    QCOMPARE(recalled.startDayText, QByteArray("Thursday"));
}

void tst_RememberedSchedules::listSectionNameIsNeverRemembered_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("exact") << QByteArray("Messages");
    QTest::newRow("lower case") << QByteArray("messages");
    QTest::newRow("upper case") << QByteArray("MESSAGES");
}

void tst_RememberedSchedules::listSectionNameIsNeverRemembered()
{
    QFETCH(QByteArray, name);
    schedules().remember(scheduled("a.msw"), 30);
    const QByteArray before = [&] {
        QFile f(file().path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!RememberedSchedules::canRemember(name));
    schedules().remember(scheduled(name), 30);
    QFile after(file().path());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);

    MsgListItem recalled = fresh(name);
    schedules().recall(recalled);
    QCOMPARE(recalled, fresh(name));
    QVERIFY(RememberedSchedules::canRemember("messages.msw"));
}

void tst_RememberedSchedules::oldestNamedLikeTheListLeavesTheList()
{
    // Written by another hand: the oldest entry names the list's own section.
    QVERIFY(file().write({ProfileFile::Change::setNumber(QStringLiteral("Messages"), QStringLiteral("Count"), 2),
                          ProfileFile::Change::set(QStringLiteral("Messages"), QStringLiteral("msw1"), "b.msw"),
                          ProfileFile::Change::set(QStringLiteral("Messages"), QStringLiteral("msw2"), "messages")}));
    schedules().remember(scheduled("c.msw"), 2);
    QCOMPARE(list(), (QStringList{QStringLiteral("c.msw"), QStringLiteral("b.msw")}));
}

void tst_RememberedSchedules::recalledTextsAreCut()
{
    MsgListItem item = scheduled("a.msw");
    item.startDayText = QByteArray(40, 'x');
    schedules().remember(item, 30);
    MsgListItem recalled = fresh("a.msw");
    schedules().recall(recalled);
    QCOMPARE(recalled.startDayText, QByteArray(31, 'x'));
}

void tst_RememberedSchedules::aCountBeyondTheListMovesOnlyItsNames()
{
    // An edited file: a count far beyond the two names it lists.
    const QByteArray bytes = "[Messages]\r\nCount=1000000\r\nmsw1=a.msw\r\nmsw2=b.msw\r\n";
    const QList<ProfileFile::Change> changes =
        RememberedSchedules::rememberChanges(ProfileFile::Snapshot::parse(bytes), scheduled("c.msw"), 30);
    QCOMPARE(changes.size(), 3 + 9); // the two names moved, the new one, its schedule

    QFile written(m_dir->filePath(RememberedSchedules::FileName));
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write(bytes) == bytes.size());
    written.close();
    schedules().remember(scheduled("c.msw"), 30);
    QCOMPARE(list(), (QStringList{QStringLiteral("c.msw"), QStringLiteral("a.msw"), QStringLiteral("b.msw")}));
}

QTEST_GUILESS_MAIN(tst_RememberedSchedules)
#include "tst_RememberedSchedules.moc"
