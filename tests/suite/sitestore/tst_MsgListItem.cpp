#include "suite/sitestore/MsgListItem.h"

#include "tests/suite/sitestore/SampleRecords.h"

#include <QTest>

using namespace suite::sitestore;

class tst_MsgListItem : public QObject {
    Q_OBJECT
private slots:
    void roundTripKeepsReservedFields();
};

void tst_MsgListItem::roundTripKeepsReservedFields()
{
    const MsgInfo message = sample::filledMessage();
    const MsgListItem item(message);
    QCOMPARE(item.fileName, message.fileName);
    QCOMPARE(item.runDates, message.runDates);
    QCOMPARE(item.stopTime, message.stopTime);
    QVERIFY(!item.listHasImmediate);

    MsgInfo target;
    target.reservedMsgInts[0] = 7;
    target.reservedMsgLongs[1] = 8;
    target.reservedMsgTexts[5] = "kept";
    item.copyTo(target);

    MsgInfo expected = message;
    expected.reservedMsgInts = target.reservedMsgInts;
    expected.reservedMsgLongs = target.reservedMsgLongs;
    expected.reservedMsgTexts = target.reservedMsgTexts;
    QVERIFY(target == expected);
    QCOMPARE(target.reservedMsgInts[0], 7);
    QCOMPARE(target.reservedMsgTexts[5], QByteArray("kept"));
}

QTEST_GUILESS_MAIN(tst_MsgListItem)
#include "tst_MsgListItem.moc"
