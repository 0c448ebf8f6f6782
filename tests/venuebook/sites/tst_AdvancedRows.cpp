#include "venuebook/sites/AdvancedRows.h"

#include <QTest>

using namespace Qt::StringLiterals;
namespace Rows = venuebook::sites::AdvancedRows;

class tst_AdvancedRows : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
};

void tst_AdvancedRows::rows_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("samples"); // the first, the one at the record's default, the last
    QTest::addColumn<int>("defaultIndex");
    QTest::newRow("time zones") << Rows::timeZones() << 25 << QStringList{u"-12:00"_s, u"00:00"_s, u"+12:00"_s} << 12;
    QTest::newRow("temperatures") << Rows::temperatures() << 20 << QStringList{u"N/A"_s, u"+0"_s, u"+9"_s} << 10;
    QTest::newRow("hours") << Rows::hours() << 24 << QStringList{u"12:00 AM"_s, u"01:00 AM"_s, u"11:00 PM"_s} << 1;
    QTest::newRow("brightness") << Rows::brightness() << 9 << QStringList{u"0"_s, u"50"_s, u"100"_s} << 4;
    QTest::newRow("dim times") << Rows::dimTimes() << 145 << QStringList{u"12:00 AM"_s, u"Never"_s, u"Never"_s}
                               << 144;
}

void tst_AdvancedRows::rows()
{
    QFETCH(QStringList, rows);
    QFETCH(int, size);
    QFETCH(QStringList, samples);
    QFETCH(int, defaultIndex);
    QCOMPARE(rows.size(), size);
    QCOMPARE(rows.first(), samples[0]);
    QCOMPARE(rows.at(defaultIndex), samples[1]);
    QCOMPARE(rows.last(), samples[2]);
}

QTEST_APPLESS_MAIN(tst_AdvancedRows)
#include "tst_AdvancedRows.moc"
