#include "venuebook/messages/MessageRows.h"

#include <QTest>

using suite::sitestore::MsgListItem;
using venuebook::messages::MessageRow;

namespace {

// The day and time texts: "day|time".
MsgListItem scheduled(const QByteArray &name, qint32 startDay, const QByteArray &start, const QByteArray &stop,
                      qint32 imageIndex = 0)
{
    MsgListItem item;
    item.fileName = name;
    item.folder = "/m/";
    item.startDay = startDay;
    item.startDayText = start.split('|').value(0);
    item.startTimeText = start.split('|').value(1);
    item.stopDayText = stop.split('|').value(0);
    item.stopTimeText = stop.split('|').value(1);
    item.imageIndex = imageIndex;
    return item;
}

MessageRow row(const char *name, const char *start, const char *stop, int picture)
{
    return {QString::fromLatin1(name), QString::fromLatin1(start), QString::fromLatin1(stop), picture};
}

} // namespace

class tst_MessageRows : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void immediateMarksEveryItem();
};

void tst_MessageRows::rows_data()
{
    QTest::addColumn<QList<MsgListItem>>("items");
    QTest::addColumn<QList<MessageRow>>("expected");

    QTest::newRow("none") << QList<MsgListItem>() << QList<MessageRow>();
    QTest::newRow("day and time")
        << QList<MsgListItem>{scheduled("a.msw", 2, "Monday|08:00 AM", "Monday|05:00 PM", 1),
                              scheduled("b.msw", 0, "Always", "")}
        << QList<MessageRow>{row("a.msw", "Monday 08:00 AM", "Monday 05:00 PM", 1), row("b.msw", "Always ", " ", 0)};
    QTest::newRow("immediate makes the others always")
        << QList<MsgListItem>{scheduled("a.msw", 2, "Monday|08:00 AM", "Monday|05:00 PM"),
                              scheduled("b.msw", 11, "Immediate", "|00:10"),
                              scheduled("c.msw", 12, "7/4/2003|09:05 AM", "7/5/2003|05:30 PM", 1)}
        << QList<MessageRow>{row("a.msw", "Always", "", 0), row("b.msw", "Immediate ", " 00:10", 0),
                             row("c.msw", "Always", "", 1)};
}

void tst_MessageRows::rows()
{
    QFETCH(QList<MsgListItem>, items);
    QFETCH(QList<MessageRow>, expected);
    const QList<MessageRow> rows = venuebook::messages::messageRows(items);
    QCOMPARE(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).name, expected.at(i).name);
        QCOMPARE(rows.at(i).start, expected.at(i).start);
        QCOMPARE(rows.at(i).stop, expected.at(i).stop);
        QCOMPARE(rows.at(i).picture, expected.at(i).picture);
    }
}

void tst_MessageRows::immediateMarksEveryItem()
{
    QList<MsgListItem> items{scheduled("a.msw", 0, "Always", ""), scheduled("b.msw", 11, "Immediate", "")};
    venuebook::messages::markImmediate(items);
    QVERIFY(items.at(0).listHasImmediate && items.at(1).listHasImmediate);
    items[1].startDay = 0;
    venuebook::messages::markImmediate(items);
    QVERIFY(!items.at(0).listHasImmediate && !items.at(1).listHasImmediate);
}

QTEST_GUILESS_MAIN(tst_MessageRows)
#include "tst_MessageRows.moc"
