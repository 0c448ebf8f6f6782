#include "diagnostics/link/FunctionsDecoders.h"
#include "platform/RunTimeError.h"

#include <QTest>

#include <functional>

using namespace diagnostics;

namespace {

using Decoder = std::function<QByteArray(const QByteArray &)>;

// Runs `decode` and returns the number of the run-time error it raised, 0 for none.
int errorNumberOf(const std::function<void()> &decode)
{
    try {
        decode();
    } catch (const platform::RunTimeError &e) {
        return e.number();
    }
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(Decoder)

class tst_FunctionsDecoders : public QObject {
    Q_OBJECT
private slots:
    void timeOfDay_data();
    void timeOfDay();
    void runTimeCode_data();
    void runTimeCode();
    void dimTimes_data();
    void dimTimes();
    void date();
    void codeTables_data();
    void codeTables();
    void runMode_data();
    void runMode();
    void runTimeTableWithTwoEntries();
    void runTimeTableShortOrEmpty();
    void dimmingRegister_data();
    void dimmingRegister();
    void dimmingPercent_data();
    void dimmingPercent();
    void dimmingPhotocell_data();
    void dimmingPhotocell();
    void dimmingPhotocellNonDigitRaises13_data();
    void dimmingPhotocellNonDigitRaises13();
    void colorMatrix_data();
    void colorMatrix();
    void colorMatrixMissingCommaRaises5();
    void serialErrors_data();
    void serialErrors();
    void serialErrorsOfEmptyTextRaises5();
};

void tst_FunctionsDecoders::timeOfDay_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("morning") << QByteArray("0930") << QByteArray("9:30 AM");
    QTest::newRow("just after midnight") << QByteArray("0005") << QByteArray("12:05 AM");
    QTest::newRow("eleven") << QByteArray("1159") << QByteArray("11:59 AM");
    QTest::newRow("noon") << QByteArray("1200") << QByteArray("12:00 PM");
    QTest::newRow("one in the afternoon") << QByteArray("1300") << QByteArray("1:00 PM");
    QTest::newRow("last minute") << QByteArray("2359") << QByteArray("11:59 PM");
    QTest::newRow("short record") << QByteArray("09") << QByteArray("9: AM");
    QTest::newRow("empty record") << QByteArray() << QByteArray("12: AM");
}

void tst_FunctionsDecoders::timeOfDay()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, shown);
    QCOMPARE(DecodeTimeOfDay(record), shown);
}

void tst_FunctionsDecoders::runTimeCode_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("all day") << QByteArray("FD") << QByteArray("All Day");
    QTest::newRow("never") << QByteArray("FE") << QByteArray("Never");
    QTest::newRow("always") << QByteArray("FF") << QByteArray("Always");
    QTest::newRow("midnight") << QByteArray("00") << QByteArray("12:00 AM");
    QTest::newRow("12:50 AM") << QByteArray("05") << QByteArray("12:50 AM");
    QTest::newRow("1 AM") << QByteArray("06") << QByteArray("1:00 AM");
    QTest::newRow("noon") << QByteArray("48") << QByteArray("12:00 PM");
    QTest::newRow("12:10 PM") << QByteArray("49") << QByteArray("12:10 PM");
    QTest::newRow("12:30 PM") << QByteArray("4B") << QByteArray("12:30 PM");
    QTest::newRow("last slot") << QByteArray("8F") << QByteArray("11:50 PM");
    QTest::newRow("past the day wraps to noon") << QByteArray("90") << QByteArray("12:00 PM");
    QTest::newRow("past the day is not limited") << QByteArray("A0") << QByteArray("14:40 PM");
}

void tst_FunctionsDecoders::runTimeCode()
{
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, shown);
    QCOMPARE(DecodeRunTimeCode(code), shown);
}

void tst_FunctionsDecoders::dimTimes_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("two times") << QByteArray("\x01" "000E/2448\x03" "0000\x04")
                               << QByteArray(" Dim on time 6:00 AM  Dim off time 12:00 PM\r\n");
    QTest::newRow("all day wins over never") << QByteArray("E/FEFD")
                                             << QByteArray("Dimming On: All Day\r\n");
    QTest::newRow("never wins over always") << QByteArray("E/FFFE") << QByteArray("Dimming On: Never\r\n");
    QTest::newRow("always with a time") << QByteArray("E/24FF") << QByteArray("Dimming On: Always\r\n");
}

void tst_FunctionsDecoders::dimTimes()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, line);
    QCOMPARE(DecodeDimTimes(reply), line);
}

void tst_FunctionsDecoders::date()
{
    QCOMPARE(DecodeDate(QByteArray("\x01" "000E;122524\x03")), QByteArray("Date is 12/25/24\r\n"));
    QCOMPARE(DecodeDate(QByteArray("E;1225")), QByteArray("Date is 12/25/\r\n"));
}

void tst_FunctionsDecoders::codeTables_data()
{
    QTest::addColumn<Decoder>("decode");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("shown");

    const Decoder timeFormat = DecodeTimeFormat;
    QTest::newRow("time format S") << timeFormat << QByteArray("S") << QByteArray("Standard AM/PM");
    QTest::newRow("time format M") << timeFormat << QByteArray("M") << QByteArray("24-hour (military)");
    QTest::newRow("time format T") << timeFormat << QByteArray("T") << QByteArray("24-hour (true military)");
    QTest::newRow("time format lower case") << timeFormat << QByteArray("s") << QByteArray();

    const Decoder status = DecodeStatusCode;
    QTest::newRow("status 00") << status << QByteArray("00") << QByteArray("OK - no errors");
    QTest::newRow("status 01") << status << QByteArray("01") << QByteArray("No Room - Out of storage");
    QTest::newRow("status 02") << status << QByteArray("02")
                               << QByteArray("Bad File - file not in configuration, no such file");
    QTest::newRow("status 03") << status << QByteArray("03") << QByteArray("Bad Data - data (time/date) invalid");
    QTest::newRow("status 04") << status << QByteArray("04")
                               << QByteArray("Incomplete - error during transfer of new data");
    QTest::newRow("status 05") << status << QByteArray("05")
                               << QByteArray("Locked - attemped to access a locked file");
    QTest::newRow("status 09") << status << QByteArray("09")
                               << QByteArray("Not Found - attempted to retrieve entries for a file that isn't in the table");
    QTest::newRow("status 06 unlisted") << status << QByteArray("06") << QByteArray();

    const Decoder correction = DecodeColorCorrection;
    QTest::newRow("correction 0") << correction << QByteArray("0") << QByteArray("Off");
    QTest::newRow("correction 1") << correction << QByteArray("1") << QByteArray("RGB");
    QTest::newRow("correction 2") << correction << QByteArray("2") << QByteArray("Red Gamma (for red or amber)");
    QTest::newRow("correction 3 unlisted") << correction << QByteArray("3") << QByteArray();

    const Decoder table = DecodeColorTable;
    QTest::newRow("color table 0") << table << QByteArray("0") << QByteArray("44 brightness combo");
    QTest::newRow("color table 1") << table << QByteArray("1") << QByteArray("45 brightness combo");
    QTest::newRow("color table 2") << table << QByteArray("2") << QByteArray("54 brightness combo");
    QTest::newRow("color table 3") << table << QByteArray("3") << QByteArray("55 brightness combo");
    QTest::newRow("color table X") << table << QByteArray("X") << QByteArray("Custom brightness combo");
    QTest::newRow("color table x unlisted") << table << QByteArray("x") << QByteArray();

    const Decoder baud = DecodeBaudCode;
    QTest::newRow("baud 00") << baud << QByteArray("00") << QByteArray("Autobaud from 38400 (8N1/7E2)");
    QTest::newRow("baud 01") << baud << QByteArray("01") << QByteArray("1200 (8N1)");
    QTest::newRow("baud 02") << baud << QByteArray("02") << QByteArray("1200 (7E2)");
    QTest::newRow("baud 03") << baud << QByteArray("03") << QByteArray("2400 (8N1)");
    QTest::newRow("baud 04") << baud << QByteArray("04") << QByteArray("2400 (7E2)");
    QTest::newRow("baud 05") << baud << QByteArray("05") << QByteArray("4800 (8N1)");
    QTest::newRow("baud 06") << baud << QByteArray("06") << QByteArray("4800 (7E2)");
    QTest::newRow("baud 07") << baud << QByteArray("07") << QByteArray("9600 (8N1)");
    QTest::newRow("baud 08") << baud << QByteArray("08") << QByteArray("9600 (7E2)");
    QTest::newRow("baud 09") << baud << QByteArray("09") << QByteArray("19200 (8N1)");
    QTest::newRow("baud 0A") << baud << QByteArray("0A") << QByteArray("19200 (7E2)");
    QTest::newRow("baud 0B") << baud << QByteArray("0B") << QByteArray("38400 (8N1)");
    QTest::newRow("baud 0C") << baud << QByteArray("0C") << QByteArray("38400 (7E2)");
    QTest::newRow("baud 0a lower case") << baud << QByteArray("0a") << QByteArray();
    QTest::newRow("baud 0D unlisted") << baud << QByteArray("0D") << QByteArray();

    const Decoder unit = DecodeUnitType;
    QTest::newRow("unit 0") << unit << QByteArray("0") << QByteArray("Master unit");
    QTest::newRow("unit 1") << unit << QByteArray("1") << QByteArray("Slave unit");
    QTest::newRow("unit 2") << unit << QByteArray("2") << QByteArray("Secondary Master unit");
    QTest::newRow("unit with a NUL after") << unit << QByteArray("0\0", 2) << QByteArray();
    QTest::newRow("unit empty") << unit << QByteArray() << QByteArray();
}

void tst_FunctionsDecoders::codeTables()
{
    QFETCH(Decoder, decode);
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, shown);
    QCOMPARE(decode(code), shown);
}

void tst_FunctionsDecoders::runMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("0") << 0 << QByteArray("Run Normally");
    QTest::newRow("1") << 1 << QByteArray("Production Test Mode");
    QTest::newRow("2") << 2 << QByteArray("Test Pattern");
    QTest::newRow("3") << 3 << QByteArray("Test Match Mode");
    QTest::newRow("4") << 4 << QByteArray("Temperature Test Mode");
    QTest::newRow("5") << 5 << QByteArray("Test Grid");
    QTest::newRow("6") << 6 << QByteArray("Test Cluster");
    QTest::newRow("unnamed") << 0x1F << QByteArray("Test 31");
    QTest::newRow("negative") << -1 << QByteArray("Test -1");
}

void tst_FunctionsDecoders::runMode()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, shown);
    QCOMPARE(DecodeRunMode(qint16(mode)), shown);
}

void tst_FunctionsDecoders::runTimeTableWithTwoEntries()
{
    const QByteArray text = "02,00,"
                            "A1225202409301226202417" "45"
                            ","
                            "B0701202500000731202523" "59"
                            ";09";
    QCOMPARE(DecodeRunTimeTable(text),
             QByteArray("\r\n"
                        "Number of run time entries: 02\r\n"
                        "Internal Status: OK - no errors\r\n"
                        "File Label: A\r\n"
                        "Start: 25/12/2024 at 9:30 AM\r\n"
                        "End: 26/12/2024 at 5:45 PM\r\n"
                        "File Label: B\r\n"
                        "Start: 01/07/2025 at 12:00 AM\r\n"
                        "End: 31/07/2025 at 11:59 PM\r\n"
                        "Query Status: Not Found - attempted to retrieve entries for a file that isn't in the table\r\n"));
}

void tst_FunctionsDecoders::runTimeTableShortOrEmpty()
{
    // No entries at all, and an entry cut short: the fields past the end come out empty.
    QCOMPARE(DecodeRunTimeTable("00,01,;00"),
             QByteArray("\r\nNumber of run time entries: 00\r\nInternal Status: No Room - Out of storage\r\n"
                        "Query Status: OK - no errors\r\n"));
    QCOMPARE(DecodeRunTimeTable("01,00,A12252024"),
             QByteArray("\r\nNumber of run time entries: 01\r\nInternal Status: OK - no errors\r\n"
                        "File Label: A\r\nStart: 25/12/2024 at 12: AM\r\nEnd: // at 12: AM\r\n"
                        "Query Status: \r\n"));
    QCOMPARE(DecodeRunTimeTable(QByteArray()),
             QByteArray("\r\nNumber of run time entries: \r\nInternal Status: \r\nQuery Status: \r\n"));
}

void tst_FunctionsDecoders::dimmingRegister_data()
{
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<QByteArray>("shown");
    const QByteArray common = "Current Brightness Control Register Setting is 100%\r\n"
                              "Current Brightness Level 50%\r\n"
                              "Photocell is enabled\r\n"
                              "Photocell is not currently causing dimming\r\n";
    const QByteArray timeCommand = "Dimming time command is currently causing dimming\r\n";
    QTest::newRow("4410") << QByteArray("4410")
                          << common + "Display load is currently causing dimming\r\n"
                                      "Display temperature is not currently causing dimming - NA for 7100, 7300, 8100\r\n"
                             + timeCommand;
    QTest::newRow("4420") << QByteArray("4420")
                          << common + "Display load is currently causing dimming - NA for 8300\r\n"
                                      "Display temperature is not currently causing dimming - NA for 8300\r\n"
                             + timeCommand;
    QTest::newRow("4415") << QByteArray("4415")
                          << common + "Display load is currently causing dimming - NA for Wexmoor/Kelvane\r\n"
                                      "Display temperature is not currently causing dimming - NA for Wexmoor/Kelvane\r\n"
                             + timeCommand;
    QTest::newRow("other key") << QByteArray("4402") << common + timeCommand;
}

void tst_FunctionsDecoders::dimmingRegister()
{
    QFETCH(QByteArray, family);
    QFETCH(QByteArray, shown);
    QCOMPARE(DecodeDimmingRegister("\x01" "000E@10005010101\x03" "1234\x04", family), shown);
}

void tst_FunctionsDecoders::dimmingPercent_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("100") << QByteArray("100") << QByteArray("100%");
    QTest::newRow("099") << QByteArray("099") << QByteArray("99%");
    QTest::newRow("050") << QByteArray("050") << QByteArray("50%");
    QTest::newRow("005") << QByteArray("005") << QByteArray("05%");
    QTest::newRow("255") << QByteArray("255") << QByteArray("255%");
}

void tst_FunctionsDecoders::dimmingPercent()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, shown);
    const QByteArray lines = DecodeDimmingRegister("E@" + field + field + "00000", "4410");
    QVERIFY2(lines.startsWith("Current Brightness Control Register Setting is " + shown + "\r\n"
                              "Current Brightness Level " + shown + "\r\n"),
             lines.constData());
}

void tst_FunctionsDecoders::dimmingPhotocell_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("disabled, not dimming, no flags")
        << QByteArray("00000") << QByteArray("Photocell is disabled\r\n"
                                             "Photocell is not currently causing dimming\r\n"
                                             "Display load is currently not causing dimming\r\n"
                                             "Display temperature is not currently causing dimming - NA for 7100, 7300, 8100\r\n"
                                             "Dimming time command is not currently causing dimming\r\n");
    QTest::newRow("dimming, undefined flags") << QByteArray("31222") << QByteArray("Photocell is currently causing dimming\r\n");
    QTest::newRow("photocell error") << QByteArray("12") << QByteArray("Photocell is enabled\r\n"
                                                                       "Photocell error is currently causing dimming\r\n");
    QTest::newRow("undefined digit") << QByteArray("07") << QByteArray("Photocell is disabled\r\n"
                                                                       "Photocell may be causing dimming? (7)\r\n");
    QTest::newRow("temperature only") << QByteArray("0091") << QByteArray("Photocell is disabled\r\n"
                                                                          "Photocell is not currently causing dimming\r\n"
                                                                          "Display temperature is currently causing dimming - NA for 7100, 7300, 8100\r\n");
}

void tst_FunctionsDecoders::dimmingPhotocell()
{
    QFETCH(QByteArray, flags);
    QFETCH(QByteArray, shown);
    const QByteArray levels = "Current Brightness Control Register Setting is 80%\r\nCurrent Brightness Level 80%\r\n";
    QCOMPARE(DecodeDimmingRegister("E@080080" + flags, "4410"), levels + shown);
}

void tst_FunctionsDecoders::dimmingPhotocellNonDigitRaises13_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("letter") << QByteArray("E@0800801A000");
    QTest::newRow("blank") << QByteArray("E@0800801 000");
    QTest::newRow("cut short") << QByteArray("E@0800801");
}

void tst_FunctionsDecoders::dimmingPhotocellNonDigitRaises13()
{
    QFETCH(QByteArray, reply);
    QCOMPARE(errorNumberOf([&] { DecodeDimmingRegister(reply, "4410"); }), 13);
}

void tst_FunctionsDecoders::colorMatrix_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("full table with a trailer")
        << QByteArray("000000001,000000002,000000003,000000004,000000005,000000006,000000007,000000008,000000009\x03" "1A2B\x04")
        << QByteArray("XR = 000000001\r\nYR = 000000002\r\nZR = 000000003\r\n"
                      "XG = 000000004\r\nYG = 000000005\r\nZG = 000000006\r\n"
                      "XB = 000000007\r\nYB = 000000008\r\nZB = 000000009\r\n");
    QTest::newRow("short values") << QByteArray("1,2,3,4,5,6,7,8,9")
                                  << QByteArray("XR = 1\r\nYR = 2\r\nZR = 3\r\nXG = 4\r\nYG = 5\r\nZG = 6\r\n"
                                                "XB = 7\r\nYB = 8\r\nZB = 9\r\n");
    QTest::newRow("empty ninth") << QByteArray(",,,,,,,,")
                                 << QByteArray("XR = \r\nYR = \r\nZR = \r\nXG = \r\nYG = \r\nZG = \r\n"
                                               "XB = \r\nYB = \r\nZB = \r\n");
}

void tst_FunctionsDecoders::colorMatrix()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, shown);
    QCOMPARE(DecodeColorMatrix(text), shown);
}

void tst_FunctionsDecoders::colorMatrixMissingCommaRaises5()
{
    QCOMPARE(errorNumberOf([] { DecodeColorMatrix("1,2,3,4,5,6,7,8"); }), 5);
    QCOMPARE(errorNumberOf([] { DecodeColorMatrix(QByteArray()); }), 5);
}

void tst_FunctionsDecoders::serialErrors_data()
{
    QTest::addColumn<QByteArray>("statusByte");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("@ marker only") << QByteArray("@") << QByteArray("NO serial error");
    QTest::newRow("A parity") << QByteArray("A") << QByteArray("Parity error (not even parity)\r\n");
    QTest::newRow("a parity and illegal command")
        << QByteArray("a") << QByteArray("Parity error (not even parity)\r\n"
                                         "Illegal Command Code, File Label, illegal read or write Spcial Functions\r\n");
    QTest::newRow("all six bits")
        << QByteArray("\x7F") << QByteArray("Parity error (not even parity)\r\n"
                                            "Bit framing error (incorrect baud rate)\r\n"
                                            "Serial timeout (timeout period exceeded)\r\n"
                                            "Insufficient serial buffer space (overflow)\r\n"
                                            "Serial Checksum Error\r\n"
                                            "Illegal Command Code, File Label, illegal read or write Spcial Functions\r\n");
    QTest::newRow("no marker, no error") << QByteArray("\x80") << QByteArray();
    QTest::newRow("NUL") << QByteArray(1, '\0') << QByteArray();
    QTest::newRow("only the first byte counts") << QByteArray("@A") << QByteArray("NO serial error");
}

void tst_FunctionsDecoders::serialErrors()
{
    QFETCH(QByteArray, statusByte);
    QFETCH(QByteArray, shown);
    QCOMPARE(DecodeSerialErrors(statusByte), shown);
}

void tst_FunctionsDecoders::serialErrorsOfEmptyTextRaises5()
{
    QCOMPARE(errorNumberOf([] { DecodeSerialErrors(QByteArray()); }), 5);
}

QTEST_GUILESS_MAIN(tst_FunctionsDecoders)
#include "tst_FunctionsDecoders.moc"
