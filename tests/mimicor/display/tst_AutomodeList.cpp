#include "mimicor/display/AutomodeList.h"

#include <QTest>

using mimicor::display::AutomodeList;

class tst_AutomodeList : public QObject {
    Q_OBJECT
private slots:
    void cycle_data();
    void cycle();
    void restartTakesTheFirstAgain();
};

void tst_AutomodeList::cycle_data()
{
    QTest::addColumn<quint32>("modeMask");
    QTest::addColumn<QList<int>>("cycle");

    QTest::newRow("default words") << quint32(0x3FFF)
                                   << QList<int>{23, 10, 11, 19, 20, 9,  8,  4,  5,  24, 14, 15, 14, 15, 22,
                                                 19, 13, 12, 13, 12, 21, 17, 17, 22, 10, 11, 18, 20, 20};
    QTest::newRow("no modes: hold") << quint32(0) << QList<int>{1};
    QTest::newRow("only bit 0x1, which is not tested") << quint32(0x1) << QList<int>{1};
    QTest::newRow("the modes above the defaults") << quint32(0x1C000) << QList<int>{27, 25, 26, 25};
    QTest::newRow("one family") << quint32(0x8) << QList<int>{9, 8, 4, 5};
}

void tst_AutomodeList::cycle()
{
    QFETCH(quint32, modeMask);
    QFETCH(QList<int>, cycle);
    AutomodeList list(modeMask);
    QList<int> taken;
    for (qsizetype i = 0; i < 2 * cycle.size(); ++i)
        taken.append(list.next());
    QCOMPARE(taken, cycle + cycle);
}

void tst_AutomodeList::restartTakesTheFirstAgain()
{
    AutomodeList list(0x3FFF);
    list.next();
    list.next();
    list.restart();
    QCOMPARE(list.next(), 23);
    QCOMPARE(list.next(), 10);
}

QTEST_GUILESS_MAIN(tst_AutomodeList)
#include "tst_AutomodeList.moc"
