#include "venuebook/sites/MemoryConfigChoice.h"
#include "venuebook/sites/MemoryConfiguration.h"

#include <QTest>

using namespace venuebook::sites;
using namespace venuebook::sites::MemoryConfiguration;

Q_DECLARE_METATYPE(StringBoxes)

class tst_MemoryConfiguration : public QObject {
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void generatedEntries_data();
    void generatedEntries();
    void storedConfigurationRecognised_data();
    void storedConfigurationRecognised();
    void tickerSiteTakesLettersOnly();
    void clearingTickerSiteFreesTheOptions();
    void fixedPartitionsKeepTheOperatorsText();
    void builtFromASiteAndChecked();
};

void tst_MemoryConfiguration::check_data()
{
    QTest::addColumn<QByteArray>("configuration");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("text file") << QByteArray("AAU0100FF00") << true;
    QTest::newRow("run times in range") << QByteArray("BAL00FF008F") << true;
    QTest::newRow("run time FD") << QByteArray("BAL00FFFDFE") << true;
    QTest::newRow("run time 90") << QByteArray("AAU0100FF90") << false;
    QTest::newRow("run time FG") << QByteArray("AAU0100FG00") << false;
    QTest::newRow("dots picture with text run times") << QByteArray("ADU0100FF00") << false;
    QTest::newRow("dots picture") << QByteArray("ADU01001000") << true;
    QTest::newRow("dots picture colour 3000") << QByteArray("ADU01003000") << false;
    QTest::newRow("string") << QByteArray("ABL00500000") << true;
    QTest::newRow("string with run times") << QByteArray("ABL00500100") << false;
    QTest::newRow("label 0") << QByteArray("0AU0100FF00") << false;
    QTest::newRow("label ?") << QByteArray("?AU0100FF00") << false;
    QTest::newRow("label control") << QByteArray("\x1f" "AU0100FF00") << false;
    QTest::newRow("lower-case size") << QByteArray("AAU01a0FF00") << false;
    QTest::newRow("neither locked nor unlocked") << QByteArray("AAX0100FF00") << false;
    QTest::newRow("unknown type") << QByteArray("ACU0100FF00") << false;
    QTest::newRow("two entries") << QByteArray("AAU0100FF00ADU01001000") << true;
    QTest::newRow("cut short") << QByteArray("AAU0100FF00ADU0100") << false;
    QTest::newRow("one character more") << QByteArray("AAU0100FF00A") << false;
}

void tst_MemoryConfiguration::check()
{
    QFETCH(QByteArray, configuration);
    QFETCH(bool, valid);
    QCOMPARE(isValid(configuration), valid);
}

void tst_MemoryConfiguration::generatedEntries_data()
{
    QTest::addColumn<StringBoxes>("boxes");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("begins");
    QTest::addColumn<QByteArray>("ends");
    QTest::newRow("none") << StringBoxes{} << 0 << QByteArray() << QByteArray();
    QTest::newRow("A-Z") << StringBoxes{true, false, false} << 26 * 11 << QByteArray("ABL00500000BBL00500000")
                         << QByteArray("ZBL00500000");
    QTest::newRow("a-z and 1-9") << StringBoxes{false, true, true} << 35 * 11 << QByteArray("aBL00500000")
                                 << QByteArray("8BL005000009BL00500000");
    QTest::newRow("all three") << StringBoxes{true, true, true} << 61 * 11 << QByteArray("ABL00500000")
                               << QByteArray("8BL005000009BL00500000");
}

void tst_MemoryConfiguration::generatedEntries()
{
    QFETCH(StringBoxes, boxes);
    QFETCH(int, length);
    QFETCH(QByteArray, begins);
    QFETCH(QByteArray, ends);
    const QByteArray text = generated(boxes);
    QCOMPARE(text.size(), length);
    QVERIFY(text.startsWith(begins));
    QVERIFY(text.endsWith(ends));
    QVERIFY(isValid(text));
    QCOMPARE(recognised(text), boxes);
}

void tst_MemoryConfiguration::storedConfigurationRecognised_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("keyboardFileSize");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<StringBoxes>("boxes");
    QTest::addColumn<bool>("inUse");
    QTest::newRow("none") << QByteArray() << 10 << false << StringBoxes{} << false;
    QTest::newRow("keyboard size only") << QByteArray() << 300 << true << StringBoxes{} << true;
    QTest::newRow("operator's own") << QByteArray("AAU0100FF00") << 10 << true << StringBoxes{} << true;
    QTest::newRow("strings a-z among others") << QByteArray("AAU0100FF00aBL00500000") << 10 << false
                                              << StringBoxes{false, true, false} << true;
}

void tst_MemoryConfiguration::storedConfigurationRecognised()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, keyboardFileSize);
    QFETCH(bool, fixed);
    QFETCH(StringBoxes, boxes);
    QFETCH(bool, inUse);
    const MemoryConfigChoice choice = MemoryConfigChoice::recognise(stored, keyboardFileSize, false);
    QCOMPARE(choice.fixedPartitions(), fixed);
    QCOMPARE(choice.stringBoxes(), boxes);
    QCOMPARE(choice.inUse(), inUse);
    QCOMPARE(choice.fieldsEnabled(), fixed);
    QCOMPARE(choice.configuration(), stored);
}

void tst_MemoryConfiguration::tickerSiteTakesLettersOnly()
{
    MemoryConfigChoice choice = MemoryConfigChoice::recognise("AAU0100FF00", 10, false);
    choice.setTickerSite(true, "AAU0100FF00");
    QCOMPARE(choice.configuration().size(), 572);
    QVERIFY(choice.configuration().startsWith("ABL00500000BBL00500000"));
    QCOMPARE(choice.stringBoxes(), (StringBoxes{true, true, false}));
    QVERIFY(!choice.fixedPartitions());
    QVERIFY(choice.inUse());
    QVERIFY(!choice.optionsEnabled());
    QVERIFY(!choice.fieldsEnabled());
}

void tst_MemoryConfiguration::clearingTickerSiteFreesTheOptions()
{
    MemoryConfigChoice choice = MemoryConfigChoice::recognise(generated({true, true, false}), 10, true);
    QVERIFY(!choice.optionsEnabled());
    choice.setTickerSite(false, choice.configuration());
    QVERIFY(choice.optionsEnabled());
    QCOMPARE(choice.stringBoxes(), StringBoxes{});
    QVERIFY(!choice.inUse());
    QCOMPARE(choice.configuration(), QByteArray());
}

void tst_MemoryConfiguration::fixedPartitionsKeepTheOperatorsText()
{
    MemoryConfigChoice choice = MemoryConfigChoice::recognise({}, 10, false);
    choice.clickFixedPartitions(true, {});
    QVERIFY(choice.fieldsEnabled());
    QVERIFY(choice.inUse());
    // The operator types a configuration, then tries a string box and comes back.
    choice.clickStringBox(Digits, true, "AAU0100FF00");
    QCOMPARE(choice.configuration(), generated({false, false, true}));
    QVERIFY(!choice.fixedPartitions());
    QVERIFY(!choice.fieldsEnabled());
    choice.clickFixedPartitions(true, choice.configuration());
    QCOMPARE(choice.configuration(), QByteArray("AAU0100FF00"));
    QCOMPARE(choice.stringBoxes(), StringBoxes{});
    choice.clickFixedPartitions(false, "AAU0200FF00");
    QVERIFY(!choice.inUse());
    choice.clickFixedPartitions(true, {});
    QCOMPARE(choice.configuration(), QByteArray("AAU0200FF00"));
}

void tst_MemoryConfiguration::builtFromASiteAndChecked()
{
    // A site stored with the letters of a ticker site and an entry of its own.
    const QByteArray stored = generated({true, false, false}) + "1AL0100FE00";
    MemoryConfigChoice choice = MemoryConfigChoice::recognise(stored, 10, false);
    QCOMPARE(choice.stringBoxes(), (StringBoxes{true, false, false}));
    QVERIFY(isValid(choice.configuration()));
    choice.clickStringBox(LowerCase, true, choice.configuration());
    QCOMPARE(choice.configuration(), generated({true, true, false}));
    QVERIFY(isValid(choice.configuration()));
}

QTEST_APPLESS_MAIN(tst_MemoryConfiguration)
#include "tst_MemoryConfiguration.moc"
