#include "kickstand/setup/SeriesTable.h"

#include "tests/kickstand/ShippedFiles.h"

#include <QTest>

using namespace kickstand::setup;
using platform::ProfileFile;

class tst_SeriesTable : public QObject {
    Q_OBJECT
private slots:
    void shippedRows();
    void choose_data();
    void choose();
    void unusableRowEndsTable_data();
    void unusableRowEndsTable();
};

namespace {

SeriesTable shipped()
{
    return SeriesTable::parse(
        ProfileFile::Snapshot::parse(kickstand_tests::shippedBytes(QString::fromLatin1(SeriesTable::FileName))));
}

} // namespace

void tst_SeriesTable::shippedRows()
{
    const QList<SeriesRow> expected{
        {u"Oplith Full Matrix"_qs, {}, u"Oplith Full Matrix"_qs, 0, false, true, DisplayKind::FullMatrix},
        {u"Oplith Character Matrix"_qs,
         {},
         u"Oplith Character Matrix"_qs,
         0,
         false,
         true,
         DisplayKind::CharacterMatrix},
        {u"Marrowin"_qs, {}, u"Marrowin"_qs, 3, false, true, DisplayKind::None},
        {u"Korvella 8300"_qs, {}, u"Korvella 8300"_qs, 4, true, true, DisplayKind::Outdoor},
        {u"Korvella"_qs, u"Korvella 8300"_qs, u"Korvella 7100"_qs, 3, false, true, DisplayKind::None},
        {u"Tarsel"_qs, {}, u"Tarsel 6600"_qs, 3, false, true, DisplayKind::None},
    };
    QCOMPARE(shipped().rows(), expected);
}

void tst_SeriesTable::choose_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("multiColor");
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("compatibility");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("display");
    QTest::newRow("full matrix") << u"Oplith Full Matrix"_qs << false << u"Oplith Full Matrix"_qs << 0 << true
                                 << int(DisplayKind::FullMatrix);
    QTest::newRow("character matrix") << u"Oplith Character Matrix"_qs << true << u"Oplith Character Matrix"_qs << 0
                                      << true << int(DisplayKind::CharacterMatrix);
    QTest::newRow("marrowin") << u"Marrowin"_qs << false << u"Marrowin"_qs << 3 << true << int(DisplayKind::None);
    QTest::newRow("outdoor single") << u"Korvella 8300"_qs << false << u"Korvella 8300"_qs << 4 << true
                                    << int(DisplayKind::Outdoor);
    QTest::newRow("outdoor full colour") << u"Korvella 8300"_qs << true << u"Korvella 8300"_qs << 32772 << true
                                         << int(DisplayKind::Outdoor);
    QTest::newRow("other korvella") << u"Korvella 7100"_qs << true << u"Korvella 7100"_qs << 3 << true
                                    << int(DisplayKind::None);
    QTest::newRow("last row decides, display stays")
        << u"Oplith Full Matrix Marrowin"_qs << false << u"Marrowin"_qs << 3 << true << int(DisplayKind::FullMatrix);
    QTest::newRow("no row") << u"Unlisted 100"_qs << false << u""_qs << 0 << false << int(DisplayKind::None);
    QTest::newRow("with case") << u"oplith full matrix"_qs << false << u""_qs << 0 << false << int(DisplayKind::None);
}

void tst_SeriesTable::choose()
{
    QFETCH(QString, type);
    QFETCH(bool, multiColor);
    QFETCH(QString, series);
    QFETCH(int, compatibility);
    QFETCH(bool, extended);
    QFETCH(int, display);
    const SeriesChoice choice = shipped().choose(type, multiColor);
    QCOMPARE(choice.seriesName, series);
    QCOMPARE(choice.compatibility, compatibility);
    QCOMPARE(choice.extendedMemory, extended);
    QCOMPARE(int(choice.display), display);
}

void tst_SeriesTable::unusableRowEndsTable_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::newRow("no series") << QByteArray("Fragment=B\r\nCompatibility=1\r\n");
    QTest::newRow("compatibility not a number") << QByteArray("Fragment=B\r\nSeries=B\r\nCompatibility=x\r\n");
    QTest::newRow("compatibility with the colour bit")
        << QByteArray("Fragment=B\r\nSeries=B\r\nCompatibility=32768\r\n");
    QTest::newRow("unknown display") << QByteArray("Fragment=B\r\nSeries=B\r\nCompatibility=1\r\nDisplay=Round\r\n");
    QTest::newRow("flag not 0 or 1") << QByteArray("Fragment=B\r\nSeries=B\r\nCompatibility=1\r\nExtendedMem=yes\r\n");
}

void tst_SeriesTable::unusableRowEndsTable()
{
    QFETCH(QByteArray, second);
    const QByteArray bytes = "[Row1]\r\nFragment=A\r\nSeries=A\r\nCompatibility=2\r\n[Row2]\r\n" + second +
                             "[Row3]\r\nFragment=C\r\nSeries=C\r\nCompatibility=1\r\n";
    const SeriesTable table = SeriesTable::parse(ProfileFile::Snapshot::parse(bytes));
    QCOMPARE(table.rows().size(), 1);
    QCOMPARE(table.rows().first().seriesName, QStringLiteral("A"));
}

QTEST_GUILESS_MAIN(tst_SeriesTable)
#include "tst_SeriesTable.moc"
