#include "suite/counter/CounterRecord.h"

#include <QTest>

using namespace suite::counter;

Q_DECLARE_METATYPE(suite::counter::CounterSettings)

namespace {

const QByteArray DefaultRecord1("160FF0000000000000000010000000000000000000100");

CounterSettings daysDecrementOn()
{
    CounterSettings settings;
    settings.on = true;
    settings.direction = CounterDirection::Decrement;
    settings.unit = CounterUnit::Days;
    return settings;
}

// A record with `field` written over its characters at `at`.
QByteArray recordWith(qsizetype at, QByteArrayView field)
{
    QByteArray record = DefaultRecord1;
    record.replace(at, field.size(), field.toByteArray());
    return record;
}

} // namespace

class tst_CounterRecord : public QObject {
    Q_OBJECT
private slots:
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void decodeReadsWhatEncodeWrote();
};

void tst_CounterRecord::encode_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<CounterSettings>("settings");
    QTest::addColumn<QByteArray>("record");

    QTest::newRow("defaults, counter 1") << 1 << CounterSettings{} << DefaultRecord1;
    QTest::newRow("defaults, counter 5") << 5 << CounterSettings{}
                                         << QByteArray("560FF0000000000000000010000000000000000000100");

    QTest::newRow("Days, On, Decrement") << 1 << daysDecrementOn() << recordWith(1, "88");
    CounterSettings everyOption = daysDecrementOn();
    everyOption.onWeekends = true;
    everyOption.autoReload = true;
    QTest::newRow("Days with On Weekends and Auto Reload") << 1 << everyOption << recordWith(1, "8E");
    CounterSettings hours;
    hours.unit = CounterUnit::Hours;
    QTest::newRow("Hours, Increment") << 1 << hours << recordWith(1, "50");

    CounterSettings never;
    never.startTime = NeverText;
    QTest::newRow("Never, empty stop") << 1 << never << recordWith(3, "FE00");
    CounterSettings day;
    day.startTime = QStringLiteral("6:00 AM");
    day.stopTime = QStringLiteral("11:50 PM");
    QTest::newRow("6:00 AM to 11:50 PM") << 1 << day << recordWith(3, "248F");

    CounterSettings values;
    values.startValue = 12345678;
    values.changeValue = 99999999;
    values.targetValue = 7;
    // The start value is written a second time, as the current value.
    QTest::newRow("values") << 1 << values
                            << recordWith(7, "12345678999999991234567800000007");

    CounterSettings one;
    one.targetFiles = {true, false, false, false, false};
    QTest::newRow("target file One") << 1 << one << recordWith(39, "10");
    CounterSettings twoAndFive;
    twoAndFive.targetFiles = {false, true, false, false, true};
    QTest::newRow("target files Two and Five") << 1 << twoAndFive << recordWith(39, "09");
    CounterSettings allFiles;
    allFiles.targetFiles = {true, true, true, true, true};
    QTest::newRow("all target files") << 1 << allFiles << recordWith(39, "1F");
}

void tst_CounterRecord::encode()
{
    QFETCH(int, number);
    QFETCH(CounterSettings, settings);
    QFETCH(QByteArray, record);
    const QByteArray encoded = CounterRecord::encode(number, settings);
    QCOMPARE(encoded.size(), CounterRecord::Size);
    QCOMPARE(encoded, record);
}

void tst_CounterRecord::decode_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<CounterSettings>("settings");

    // The stop slot 00 reads as midnight: the empty stop time is not kept apart.
    CounterSettings stopMidnight;
    stopMidnight.stopTime = QStringLiteral("12:00 AM");
    QTest::newRow("defaults") << DefaultRecord1 << stopMidnight;

    CounterSettings expected = stopMidnight;
    expected.startTime = AlwaysText;
    QTest::newRow("start slot 90 loads as Always") << recordWith(3, "90") << expected;
    expected.startTime = QStringLiteral("12:00 AM");
    QTest::newRow("lower-case ff reads as slot 0") << recordWith(3, "ff") << expected;
    expected.startTime = NeverText;
    expected.stopTime = QStringLiteral("11:50 PM");
    QTest::newRow("Never and 11:50 PM") << recordWith(3, "FE8F") << expected;

    expected = stopMidnight;
    expected.on = true;
    expected.direction = CounterDirection::Decrement;
    expected.unit = CounterUnit::Days;
    expected.onWeekends = true;
    expected.autoReload = true;
    QTest::newRow("Days, On, Decrement, every option") << recordWith(1, "8E") << expected;
    expected.onWeekends = false;
    expected.autoReload = false;
    // The unit comes from control 1 alone: neither Minutes nor Hours is Days.
    QTest::newRow("Days bit of control 2 not consulted") << recordWith(1, "80") << expected;
    expected.unit = CounterUnit::Minutes;
    expected.direction = CounterDirection::Increment;
    QTest::newRow("Minutes wins over Hours and Days") << recordWith(1, "F8") << expected;

    expected = stopMidnight;
    expected.startValue = 100;
    expected.changeValue = 5;
    expected.targetValue = 99999999;
    // The current value (here 77777777) is not read.
    QTest::newRow("values, letter inside a decimal field")
        << recordWith(7, "000000A0000000057777777799999999") << expected;

    expected = stopMidnight;
    expected.targetFiles = {true, true, false, true, false};
    QTest::newRow("target files by bits") << recordWith(39, "3A") << expected;
}

void tst_CounterRecord::decode()
{
    QFETCH(QByteArray, record);
    QFETCH(CounterSettings, settings);
    const CounterSettings decoded = CounterRecord::decode(record);
    QCOMPARE(decoded.on, settings.on);
    QCOMPARE(decoded.direction, settings.direction);
    QCOMPARE(decoded.unit, settings.unit);
    QCOMPARE(decoded.startTime, settings.startTime);
    QCOMPARE(decoded.stopTime, settings.stopTime);
    QCOMPARE(decoded.startValue, settings.startValue);
    QCOMPARE(decoded.changeValue, settings.changeValue);
    QCOMPARE(decoded.targetValue, settings.targetValue);
    QCOMPARE(decoded.targetFiles, settings.targetFiles);
    QCOMPARE(decoded.onWeekends, settings.onWeekends);
    QCOMPARE(decoded.autoReload, settings.autoReload);
}

void tst_CounterRecord::decodeReadsWhatEncodeWrote()
{
    CounterSettings settings = daysDecrementOn();
    settings.startTime = QStringLiteral("6:10 AM");
    settings.stopTime = QStringLiteral("12:00 PM");
    settings.startValue = 42;
    settings.changeValue = 3;
    settings.targetValue = 1000;
    settings.targetFiles = {false, true, true, false, true};
    settings.autoReload = true;
    QCOMPARE(CounterRecord::decode(CounterRecord::encode(3, settings)), settings);
}

QTEST_APPLESS_MAIN(tst_CounterRecord)
#include "tst_CounterRecord.moc"
