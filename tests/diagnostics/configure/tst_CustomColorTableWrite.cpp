#include "CommandChecks.h"
#include "ConfigureBench.h"
#include "PacketClock.h"

#include "diagnostics/configure/CustomColorTableWrite.h"

using namespace diagnostics;
using fixtures::FakeSign;

namespace {

const QByteArray kTitle = "Set Custom Color Table";
const QStringList kNames{u"XR"_qs, u"YR"_qs, u"ZR"_qs, u"XG"_qs, u"YG"_qs, u"ZG"_qs, u"XB"_qs, u"YB"_qs, u"ZB"_qs};
const QStringList kValues{u"-0.123456"_qs, u"0.1234567"_qs, u"1.2345678"_qs, u"-1.234567"_qs, u"2.3456789"_qs,
                          u"-2.345678"_qs, u"3.4567890"_qs, u"-3.456789"_qs, u"4.5678901"_qs};
// kValues as the sign is given them, and as the lines show them.
const QByteArray kData = "-0.123456,0.1234567,1.2345678,-1.234567,2.3456789,-2.345678,3.4567890,-3.456789,4.5678901";
const QByteArray kShown = "XR = -0.123456, YR = 0.1234567, ZR = 1.2345678, XG = -1.234567, YG = 2.3456789, "
                          "ZG = -2.345678, XB = 3.4567890, YB = -3.456789, ZB = 4.5678901";
const QByteArray kTableOfValues = "XR = -0.123456\r\nYR = 0.1234567\r\nZR = 1.2345678\r\nXG = -1.234567\r\n"
                                  "YG = 2.3456789\r\nZG = -2.345678\r\nXB = 3.4567890\r\nYB = -3.456789\r\n"
                                  "ZB = 4.5678901\r\n";
const QString kNoValues = QStringLiteral("There are no values associated with the Custom Color Correction table.  "
                                         "Please verify you have a CustomColorTable.ini file and that it has proper "
                                         "values.");

QString notValid(const char *name)
{
    return QStringLiteral("The %1 value is not valid.  Please check your CustomColorTable.ini file.")
        .arg(QLatin1StringView(name));
}

QString valueBox(int place, int index = 0)
{
    return ControlName((u"txt"_qs + kNames.at(place)).toLatin1().constData(), index);
}

// kValues with other values at some places.
QStringList withValues(std::initializer_list<std::pair<int, QString>> changes)
{
    QStringList values = kValues;
    for (const auto &[place, value] : changes)
        values[place] = value;
    return values;
}

QStringList withValue(int place, const QString &value)
{
    return withValues({{place, value}});
}

void fillBoxes(ConfigureBench &b, const QStringList &values, int index = 0)
{
    for (int place = 0; place < values.size(); ++place)
        b.controls.texts.insert(valueBox(place, index), values.at(place));
}

// Signs 01 and 02 without a custom table, both selected, kValues in the boxes of tab `index`.
void twoSigns(ConfigureBench &b, int index = 0)
{
    for (const char *address : {"01", "02"})
        b.sign.setRegister(address, "CX", "");
    b.bench.select("01,02,", 2);
    fillBoxes(b, kValues, index);
}

void run(ConfigureBench &b, int index = 0)
{
    b.run([index](ConfigureRun &r) { SetCustomColorTable(r, qint16(index)); });
}

QByteArray written(const char *address)
{
    return "Address " + QByteArray(address) + " custom color table set to:\r\n" + kShown;
}

QByteArray reportsTheTable(const char *address)
{
    return responseLine(address, "Custom Color Table: \r\n" + kTableOfValues);
}

} // namespace

class tst_CustomColorTableWrite : public QObject {
    Q_OBJECT
private slots:
    void validator_data();
    void validator();
    void refusals_data();
    void refusals();
    void writePauseReadBack_data();
    void writePauseReadBack();
    void allAddressesWithoutReadBack();
    void readBacks_data();
    void readBacks();
    void aTableThatCannotBeTakenApartEndsTheRun();
    void stopDuringAWrite();
};

void tst_CustomColorTableWrite::validator_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("invalid"); // -1: none

    QTest::newRow("the file's usual values") << kValues << -1;
    QTest::newRow("anything else passes")
        << QStringList{u"12345.678"_qs, u"+1.234567"_qs, u"a.bcdefgh"_qs, u"-.1234567"_qs, u"12345678."_qs,
                       u"1.23 4567"_qs, u"1.23\u20ac4567"_qs, u"-9999.999"_qs, u".00000000"_qs}
        << -1;
    QTest::newRow("too short") << withValue(0, u"0.5"_qs) << 0;
    QTest::newRow("too long") << withValue(1, u"-0.1234567"_qs) << 1;
    QTest::newRow("empty") << withValue(8, QString()) << 8;
    QTest::newRow("no point") << withValue(2, u"000000000"_qs) << 2;
    QTest::newRow("two points") << withValue(3, u"1.2.34567"_qs) << 3;
    QTest::newRow("minus not first") << withValue(4, u"12-.34567"_qs) << 4;
    QTest::newRow("two minus signs") << withValue(5, u"--1.23456"_qs) << 5;
    QTest::newRow("a minus at the end") << withValue(6, u"1.234567-"_qs) << 6;
    // The sign would split the value at the comma and take the nine values shifted.
    QTest::newRow("a comma") << withValue(7, u"1,2.34567"_qs) << 7;
    QTest::newRow("an EOT") << withValue(1, u"1.234567\x04"_qs) << 1;
    QTest::newRow("a tab") << withValue(2, u"1.23\t4567"_qs) << 2;
    QTest::newRow("YG and ZB both invalid: YG") << withValues({{4, u"2"_qs}, {8, u"0.5"_qs}}) << 4;
}

void tst_CustomColorTableWrite::validator()
{
    QFETCH(QStringList, values);
    QFETCH(int, invalid);
    QCOMPARE(ValidateCustomColorTable(values).value_or(-1), invalid);
}

// Refused before the heading: nothing written to the status box, nothing sent.
void tst_CustomColorTableWrite::refusals_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("values"); // in the boxes of tab `index`
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // The empty box is found first: the invalid XR is not named, and the focus stays.
    QTest::newRow("XB empty") << 0 << withValues({{6, QString()}, {0, u"0.5"_qs}})
                              << kNoValues << QString();
    QTest::newRow("XR invalid") << 0 << withValue(0, u"0.5"_qs) << notValid("XR") << valueBox(0);
    QTest::newRow("a comma in YB") << 0 << withValue(7, u"1,2.34567"_qs) << notValid("YB") << valueBox(7);
    // Only the boxes of the tab sent from count.
    QTest::newRow("tab 1: its own boxes empty") << 1 << QStringList(9, QString()) << kNoValues << QString();
    QTest::newRow("tab 1: its own ZG invalid") << 1 << withValue(5, u"--1.23456"_qs) << notValid("ZG")
                                               << valueBox(5, 1);
}

void tst_CustomColorTableWrite::refusals()
{
    QFETCH(int, index);
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    ConfigureBench b;
    twoSigns(b, 1 - index);
    fillBoxes(b, values, index);
    run(b, index);

    verifyRefused(b, message, focus);
}

// Each address: the 89 characters written, one second's pause (after the serial send's own
// 2 s), the read-back of the 98-character table and its nine lines.
void tst_CustomColorTableWrite::writePauseReadBack_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("8300 advanced tab") << 0;
    QTest::newRow("the hidden copy") << 1;
}

void tst_CustomColorTableWrite::writePauseReadBack()
{
    QFETCH(int, index);
    ConfigureBench b;
    twoSigns(b, index);
    fillBoxes(b, QStringList(9, u"9.9999999"_qs), 1 - index); // the other copy is not read
    PacketClock clock(b);
    run(b, index);

    QCOMPARE(kData.size(), 89);
    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {written("01"), reportsTheTable("01"), written("02"),
                                                             reportsTheTable("02"), "Done"}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 ECX" + kData, "01 FCX", "02 ECX" + kData, "02 FCX"}));
    QCOMPARE(b.sign.registerData("02", "CX"), kData);
    for (const qint64 writeToRead : {clock.between(0, 1), clock.between(2, 3)})
        QVERIFY2(writeToRead >= 2000 + 1000 && writeToRead < 2000 + 1500, QByteArray::number(writeToRead).constData());
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

void tst_CustomColorTableWrite::allAddressesWithoutReadBack()
{
    ConfigureBench b;
    twoSigns(b);
    b.bench.selectAll();
    run(b);

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {"All signs custom color table set to:\r\n" + kShown,
                                                             "Can not read back the broadcast to all addresses.",
                                                             "Done"}));
    QCOMPARE(b.sent(), QByteArrayList{"00 ECX" + kData});
    QCOMPARE(b.sign.registerData("01", "CX"), kData);
}

// How sign 01's read-back is shown; sign 02 then reports the table written, so the run has
// gone on.
void tst_CustomColorTableWrite::readBacks_data()
{
    QTest::addColumn<SignSetup>("setup");
    QTest::addColumn<QByteArray>("line");

    const QByteArray other =
        "1.0000000,2.0000000,3.0000000,4.0000000,5.0000000,6.0000000,7.0000000,8.0000000,9.0000000";
    QTest::newRow("no custom table (9 characters)")
        << reporting("") << responseLine("01", "No Custom Color Table");
    QTest::newRow("another table than written, shown as it is")
        << reporting(other)
        << responseLine("01", "Custom Color Table: \r\nXR = 1.0000000\r\nYR = 2.0000000\r\nZR = 3.0000000\r\n"
                              "XG = 4.0000000\r\nYG = 5.0000000\r\nZG = 6.0000000\r\nXB = 7.0000000\r\n"
                              "YB = 8.0000000\r\nZB = 9.0000000\r\n");
    QTest::newRow("97 characters") << reporting(kData.chopped(1))
                                   << unrecognizableLine("01", FakeSign::framedReply("CX", kData.chopped(1)));
    QTest::newRow("99 characters") << reporting(kData + '0')
                                   << unrecognizableLine("01", FakeSign::framedReply("CX", kData + '0'));
    const QByteArray withoutEot = FakeSign::framedReply("CX", kData).chopped(1) + '!';
    QTest::newRow("98 characters without EOT")
        << SignSetup([withoutEot](FakeSign &sign) { sign.setCommandReply("01", "FCX", withoutEot); })
        << unrecognizableLine("01", withoutEot);
    QTest::newRow("no prefix") << SignSetup([](FakeSign &sign) { sign.answerGarbage("01"); })
                               << unrecognizableLine("01", FakeSign::defaultGarbage());
    QTest::newRow("silent") << SignSetup([](FakeSign &sign) { sign.staySilent("01"); })
                            << QByteArray("No response from address 01");
}

void tst_CustomColorTableWrite::readBacks()
{
    QFETCH(SignSetup, setup);
    QFETCH(QByteArray, line);

    ConfigureBench b;
    twoSigns(b);
    setup(b.sign);
    run(b);

    QCOMPARE(b.status(), ConfigureBench::transcript(kTitle, {written("01"), line, written("02"),
                                                             reportsTheTable("02"), "Done"}));
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

// A reply of the table's length whose values are not separated by eight commas: the entry's
// first line stands, then error 5 ends the run without the second address.
void tst_CustomColorTableWrite::aTableThatCannotBeTakenApartEndsTheRun()
{
    ConfigureBench b;
    twoSigns(b);
    const QByteArray noCommas(89, '7');
    reporting(noCommas)(b.sign);
    run(b);

    QCOMPARE(b.status(),
             ConfigureBench::transcript(kTitle, {written("01"), "Response From Address 01:",
                                                 "Error occurred while sending Set Custom Color Table command.",
                                                 unrecognizableLine("01", FakeSign::framedReply("CX", noCommas))}));
    QCOMPARE(b.sent(), (QByteArrayList{"01 ECX" + kData, "01 FCX"}));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("The software was unable to determine what was returned from the "
                                                "sign.\r\n\r\n"
                                                "Generated in: frmConfigure, SetCustomColorTable function"));
}

// Stop pressed while the first write goes out is found after the pause: no read-back.
void tst_CustomColorTableWrite::stopDuringAWrite()
{
    ConfigureBench b;
    twoSigns(b);
    pressStopAt(b, "01 ECX" + kData);
    run(b);

    QCOMPARE(b.status(),
             ConfigureBench::transcript(kTitle, {written("01"), "Set Custom Color Table Command Canceled"}));
    QCOMPARE(b.sent(), QByteArrayList{"01 ECX" + kData});
    QVERIFY(!b.globals.gCancelFlag);
}

QTEST_GUILESS_MAIN(tst_CustomColorTableWrite)
#include "tst_CustomColorTableWrite.moc"
