#include "mimicor/screen/ColorTables.h"

#include "mimicor/reader/ScreenColor.h"

#include <QtTest>

using namespace mimicor;
using namespace mimicor::screen;

using Table = QList<quint16>;

class tst_ColorTables : public QObject {
    Q_OBJECT
private slots:
    void displayColorTable_data();
    void displayColorTable();
    void rainbowTable();
};

void tst_ColorTables::displayColorTable_data()
{
    QTest::addColumn<int>("colorCount");
    QTest::addColumn<Table>("entries");
    const quint16 red = 0x7C00, green = 0x03E0, amber = 0x7EE0;
    QTest::newRow("one colour: all red") << 1 << Table{red, red, red, red, red, red, red, red};
    QTest::newRow("no colours counts as one") << 0 << Table{red, red, red, red, red, red, red, red};
    QTest::newRow("three colours") << 3 << Table{red, green, amber, red, green, amber, amber, amber};
    QTest::newRow("eight colours in order")
        << 8 << Table{0x7C00, 0x03E0, 0x7EE0, 0x5C00, 0x02E0, 0x5DE0, 0x7DE0, 0x7FE0};
    QTest::newRow("full colour as eight")
        << 16 << Table{0x7C00, 0x03E0, 0x7EE0, 0x5C00, 0x02E0, 0x5DE0, 0x7DE0, 0x7FE0};
}

void tst_ColorTables::displayColorTable()
{
    QFETCH(int, colorCount);
    QFETCH(Table, entries);
    const auto table = DisplayColorTable(colorCount);
    QCOMPARE(table[0], OffColor);
    QCOMPARE(Table(table.begin() + 1, table.end()), entries);
}

void tst_ColorTables::rainbowTable()
{
    QCOMPARE(RainbowTable(3)[1], quint16(0x5C00));
    QCOMPARE(RainbowTable(9)[4], quint16(0x03FF));
    QCOMPARE(RainbowTable(9)[7], quint16(0x7C1F));
}

QTEST_GUILESS_MAIN(tst_ColorTables)
#include "tst_ColorTables.moc"
