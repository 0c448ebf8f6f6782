#include "kickstand/setup/SeriesMenuItems.h"

#include <QTest>

using namespace kickstand::setup;
using platform::ProfileFile;

class tst_SeriesMenuItems : public QObject {
    Q_OBJECT
private slots:
    void itemsOfTheSeries_data();
    void itemsOfTheSeries();
};

void tst_SeriesMenuItems::itemsOfTheSeries_data()
{
    QTest::addColumn<QByteArray>("edseries");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QByteArray>("items");

    const QByteArray two = "[Series]\r\nS001=Oplith Full Matrix,7FFFF,03FFF\r\nS002=Marrowin,1FF,0FF\r\n";
    QTest::newRow("the second series") << two << u"Marrowin"_qs << QByteArray("1FF,0FF");
    QTest::newRow("the first whose name holds it") << two << u"Oplith"_qs << QByteArray("7FFFF,03FFF");
    QTest::newRow("no such series") << two << u"Korvella"_qs << QByteArray();
    QTest::newRow("nothing after the name") << QByteArray("[Series]\r\nS001=Marrowin\r\n") << u"Marrowin"_qs
                                             << QByteArray();
    // A stray CR inside a hand-edited line would break the profile line the items go into.
    QTest::newRow("a control byte in the items") << QByteArray("[Series]\r\nS001=Marrowin,1FF\r0FF\r\n")
                                                 << u"Marrowin"_qs << QByteArray();
}

void tst_SeriesMenuItems::itemsOfTheSeries()
{
    QFETCH(QByteArray, edseries);
    QFETCH(QString, series);
    QFETCH(QByteArray, items);
    QCOMPARE(seriesMenuItems(ProfileFile::Snapshot::parse(edseries), series), items);
}

QTEST_GUILESS_MAIN(tst_SeriesMenuItems)
#include "tst_SeriesMenuItems.moc"
