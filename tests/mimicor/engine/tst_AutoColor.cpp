#include "mimicor/engine/AutoColor.h"

#include "mimicor/screen/ColorTables.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

using namespace mimicor::engine;

class tst_AutoColor : public QObject {
    Q_OBJECT
private slots:
    void colourOrMulticolourMode_data();
    void colourOrMulticolourMode();
    void fullColourModeDrawsThreePageColours();
};

void tst_AutoColor::colourOrMulticolourMode_data()
{
    QTest::addColumn<int>("colorCount");
    QTest::addColumn<QList<quint16>>("outcomes");
    QTest::newRow("one colour") << 1 << QList<quint16>{0x7C00, 1, 2, 3};
    QTest::newRow("three colours") << 3 << QList<quint16>{0x7C00, 0x03E0, 0x7EE0, 1, 2, 3};
    QTest::newRow("no colours counts as one") << 0 << QList<quint16>{0x7C00, 1, 2, 3};
}

void tst_AutoColor::colourOrMulticolourMode()
{
    QFETCH(int, colorCount);
    QFETCH(QList<quint16>, outcomes);
    QRandomGenerator random(11);
    std::array<quint16, 3> page{};
    QSet<quint16> seen;
    for (int i = 0; i < 400; ++i)
        seen.insert(DrawAutoColor(random, colorCount, page));
    QCOMPARE(seen, QSet<quint16>(outcomes.begin(), outcomes.end()));
}

void tst_AutoColor::fullColourModeDrawsThreePageColours()
{
    QRandomGenerator random(5);
    std::array<quint16, 3> page{};
    int modes = 0;
    for (int i = 0; i < 200; ++i) {
        const quint16 color = DrawAutoColor(random, 16, page);
        if (color > 3)
            continue;
        ++modes;
        QVERIFY(page[0] != page[1] && page[1] != page[2] && page[0] != page[2]);
        for (const quint16 pageColor : page)
            QVERIFY(pageColor > 3);
    }
    QVERIFY(modes > 0);
}

QTEST_GUILESS_MAIN(tst_AutoColor)
#include "tst_AutoColor.moc"
