#include "suite/counter/TimeSlot.h"

#include <QSet>
#include <QTest>

using namespace suite::counter;

class tst_TimeSlot : public QObject {
    Q_OBJECT
private slots:
    void textToSlot_data();
    void textToSlot();
    void slotToText_data();
    void slotToText();
    void everySlotRoundTrips();
};

void tst_TimeSlot::textToSlot_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slot");
    QTest::newRow("midnight") << QStringLiteral("12:00 AM") << 0x00;
    QTest::newRow("12:10 AM") << QStringLiteral("12:10 AM") << 0x01;
    QTest::newRow("1:00 AM") << QStringLiteral("1:00 AM") << 0x06;
    QTest::newRow("6:00 AM") << QStringLiteral("6:00 AM") << 0x24;
    QTest::newRow("6:10 AM") << QStringLiteral("6:10 AM") << 0x25;
    QTest::newRow("noon") << QStringLiteral("12:00 PM") << 0x48;
    QTest::newRow("1:00 PM") << QStringLiteral("1:00 PM") << 0x4E;
    QTest::newRow("11:50 PM") << QStringLiteral("11:50 PM") << 0x8F;
    QTest::newRow("Always") << QStringLiteral("Always") << 0xFF;
    QTest::newRow("Never") << QStringLiteral("Never") << 0xFE;
    QTest::newRow("empty") << QString() << 0x00;
    QTest::newRow("not ten minutes") << QStringLiteral("6:05 AM") << 0x00;
    QTest::newRow("leading zero") << QStringLiteral("06:00 AM") << 0x00;
    QTest::newRow("lower case") << QStringLiteral("always") << 0x00;
}

void tst_TimeSlot::textToSlot()
{
    QFETCH(QString, text);
    QFETCH(int, slot);
    QCOMPARE(int(TimeTextToSlot(text)), slot);
}

void tst_TimeSlot::slotToText_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    QTest::newRow("0x00") << 0x00 << QStringLiteral("12:00 AM");
    QTest::newRow("0x24") << 0x24 << QStringLiteral("6:00 AM");
    QTest::newRow("0x48") << 0x48 << QStringLiteral("12:00 PM");
    QTest::newRow("0x8F") << 0x8F << QStringLiteral("11:50 PM");
    QTest::newRow("0x90, past the day") << 0x90 << QStringLiteral("Always");
    QTest::newRow("0xFD") << 0xFD << QStringLiteral("Always");
    QTest::newRow("0xFE") << 0xFE << QStringLiteral("Never");
    QTest::newRow("0xFF") << 0xFF << QStringLiteral("Always");
}

void tst_TimeSlot::slotToText()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    QCOMPARE(SlotToTimeText(quint8(slot)), text);
}

void tst_TimeSlot::everySlotRoundTrips()
{
    QSet<QString> texts;
    for (int slot = 0; slot < SlotsPerDay; ++slot) {
        const QString text = SlotToTimeText(quint8(slot));
        texts.insert(text);
        QCOMPARE(int(TimeTextToSlot(text)), slot);
    }
    QCOMPARE(texts.size(), 144);
}

QTEST_APPLESS_MAIN(tst_TimeSlot)
#include "tst_TimeSlot.moc"
