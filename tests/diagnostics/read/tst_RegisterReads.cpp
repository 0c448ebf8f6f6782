#include "RegisterReadCases.h"

#include "diagnostics/read/RegisterReads.h"

using namespace diagnostics;
using namespace registercases;

namespace {

const ReadRow &rowNamed(const QByteArray &name)
{
    if (name == "size")
        return UnitSizeRegisterRow();
    if (name == "mode")
        return RunModeRegisterRow();
    if (name == "type")
        return UnitTypeRow();
    if (name == "address")
        return SerialAddressRegisterRow();
    if (name == "data")
        return SerialDataRegisterRow();
    return SerialNumberRow();
}

} // namespace

class tst_RegisterReads : public QObject {
    Q_OBJECT
private slots:
    void replyToLines_data();
    void replyToLines();
    void requests_data();
    void requests();
    void failures_data();
    void failures();
};

void tst_RegisterReads::replyToLines_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");

    const auto add = [](const char *name, const char *read, const QByteArray &data, const QByteArray &lines) {
        QTest::newRow(name) << QByteArray(read) << holds(labelOf(rowNamed(read)), data) << from01(lines);
    };
    const auto unrecognizable = [](const char *name, const char *read, const QByteArray &reply) {
        QTest::newRow(name) << QByteArray(read) << answers(labelOf(rowNamed(read)), reply)
                            << ResultLines::unrecognizable("01", reply);
    };

    add("size 96 by 16", "size", "00600010", "Sign Size =  96 Columns by  16 Rows\r\n");
    add("size lower-case digits", "size", "00a00010", "Sign Size =  160 Columns by  16 Rows\r\n");
    add("size zero", "size", "00000000", "Sign Size =  0 Columns by  0 Rows\r\n");
    add("size FFFF and 8000 are negative", "size", "FFFF8000", "Sign Size = -1 Columns by -32768 Rows\r\n");
    add("size 7FFF is the largest", "size", "7FFF0001", "Sign Size =  32767 Columns by  1 Rows\r\n");
    add("size stops at a non-digit", "size", "01G0G001", "Sign Size =  1 Columns by  0 Rows\r\n");
    add("size skips leading blanks", "size", " 060  10", "Sign Size =  96 Columns by  16 Rows\r\n");
    add("size ends at a blank among the digits", "size", "0 600 10", "Sign Size =  0 Columns by  0 Rows\r\n");
    QTest::newRow("size after junk, EOT anywhere")
        << QByteArray("size") << holds("U1", "00600010", QByteArray("\x04\x01zzEU", 6))
        << from01("Sign Size =  96 Columns by  16 Rows\r\n");
    unrecognizable("size of 16", "size", FakeSign::framedReply("U1", "0060001"));
    unrecognizable("size of 18", "size", FakeSign::framedReply("U1", "00600010") + 'x');
    unrecognizable("size without EOT", "size", FakeSign::framedReply("U1", "00600010").chopped(1) + 'x');

    add("mode 00", "mode", "00", "Test Mode is Run Normally\r\n");
    add("mode 01", "mode", "01", "Test Mode is Production Test Mode\r\n");
    add("mode 02", "mode", "02", "Test Mode is Test Pattern\r\n");
    add("mode 03", "mode", "03", "Test Mode is Test Match Mode\r\n");
    add("mode 04", "mode", "04", "Test Mode is Temperature Test Mode\r\n");
    add("mode 05", "mode", "05", "Test Mode is Test Grid\r\n");
    add("mode 06", "mode", "06", "Test Mode is Test Cluster\r\n");
    add("mode 07", "mode", "07", "Test Mode is Test 7\r\n");
    add("mode 0A", "mode", "0A", "Test Mode is Test 10\r\n");
    add("mode ff", "mode", "ff", "Test Mode is Test 255\r\n");
    add("mode ZZ", "mode", "ZZ", "Test Mode is Run Normally\r\n");
    add("mode G1", "mode", "G1", "Test Mode is Run Normally\r\n");
    add("mode with a leading blank", "mode", " 5", "Test Mode is Test Grid\r\n");
    unrecognizable("mode of 12", "mode", FakeSign::framedReply("U2", "000"));

    add("type 0", "type", "0", "Unit Type: Master unit\r\n");
    add("type 1", "type", "1", "Unit Type: Slave unit\r\n");
    add("type 2", "type", "2", "Unit Type: Secondary Master unit\r\n");
    add("type 3", "type", "3", "Unit Type: \r\n");
    add("type A", "type", "A", "Unit Type: \r\n");
    add("type blank", "type", " ", "Unit Type: \r\n");
    unrecognizable("type of 11", "type", FakeSign::framedReply("UA", "00"));

    add("address 0A as it came", "address", "0A", "Address register is set to 0A\r\n");
    add("address in lower case", "address", "1f", "Address register is set to 1f\r\n");
    add("address not hexadecimal", "address", "Z!", "Address register is set to Z!\r\n");
    unrecognizable("address of 10", "address", FakeSign::framedReply("U3", "0"));

    add("data 07", "data", "07", "Serial Data Register is set to 9600 (8N1)\r\n");
    add("data 00", "data", "00", "Serial Data Register is set to Autobaud from 38400 (8N1/7E2)\r\n");
    add("data 0C", "data", "0C", "Serial Data Register is set to 38400 (7E2)\r\n");
    add("data 0c", "data", "0c", "Serial Data Register is set to \r\n");
    add("data 0D", "data", "0D", "Serial Data Register is set to \r\n");
    unrecognizable("data of 12", "data", FakeSign::framedReply("U4", "07 "));

    const QByteArray shortNumber = "AB123" + QByteArray(15, ' ');
    add("number with trailing blanks", "number", shortNumber, "Serial Number: " + shortNumber + "\r\n");
    const QByteArray markup("<b>S/N</b>&amp;\x01\xe9\x7fXY", 20);
    add("number byte for byte", "number", markup, "Serial Number: " + markup + "\r\n");
    QTest::newRow("number holding error, shown as it came")
        << QByteArray("number") << holds("A", "serial error 1234567")
        << "\r\n" + FakeSign::framedReply("A", "serial error 1234567");
    unrecognizable("number of 29", "number", FakeSign::framedReply("A", "12345678901234567890") + 'x');
}

// Sign 02 is silent: every reply here lets the read go on.
void tst_RegisterReads::replyToLines()
{
    QFETCH(QByteArray, read);
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);
    checkTwoSigns(rowNamed(read), setup, lines + ResultLines::noResponse("02"), {}, true, false);
}

void tst_RegisterReads::requests_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("sign size") << QByteArray("size") << QByteArray("FU1");
    QTest::newRow("test mode") << QByteArray("mode") << QByteArray("FU2");
    QTest::newRow("unit type") << QByteArray("type") << QByteArray("FUA");
    QTest::newRow("serial address") << QByteArray("address") << QByteArray("FU3");
    QTest::newRow("serial data") << QByteArray("data") << QByteArray("FU4");
    QTest::newRow("serial number") << QByteArray("number") << QByteArray("FA");
}

void tst_RegisterReads::requests()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, command);
    checkRequest(rowNamed(read), command);
}

// Signs 01 and 02 selected, 02 silent: how 01's reply ends the read, or not.
void tst_RegisterReads::failures_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("cancelled");

    const QByteArray stray = "ERROR\x04";
    const auto noPrefix = [&](const char *name, const char *read, const char *commandName, bool cancels) {
        QTest::newRow(name) << QByteArray(read) << answers(labelOf(rowNamed(read)), stray)
                            << "Error occurred while sending " + QByteArray(commandName) + " command."
                                   + ResultLines::unrecognizable("01", stray)
                            << unableToDetermine(rowNamed(read).routineName) << false << cancels;
    };
    noPrefix("size without its prefix", "size", "Sign Size Register", true);
    noPrefix("mode without its prefix", "mode", "Test Mode Register", true);
    noPrefix("type without its prefix", "type", "Unit Type", true);
    noPrefix("address without its prefix", "address", "Serial Address Register", true);
    noPrefix("data without its prefix leaves the flag", "data", "Serial Data Register", false);
    noPrefix("number without its prefix", "number", "Serial Number", true);

    // One selected address, the count two: the missing entry ends the read, with no reply to show.
    const auto pastTheList = [](const char *name, const char *read, const QByteArray &data, const QByteArray &lines,
                                const char *commandName, bool cancels) {
        const BenchSetup setup = holds(labelOf(rowNamed(read)), data);
        QTest::newRow(name) << QByteArray(read) << BenchSetup([setup](ReadBench &bench) {
            setup(bench);
            bench.select("01,", 2);
        }) << from01(lines) + "Error occurred while sending " + commandName + " command."
                            << unableToDetermine(rowNamed(read).routineName) << false << cancels;
    };
    pastTheList("data past the list leaves the flag", "data", "07", "Serial Data Register is set to 9600 (8N1)\r\n",
                "Serial Data Register", false);
    pastTheList("address past the list", "address", "0A", "Address register is set to 0A\r\n",
                "Serial Address Register", true);
    pastTheList("number past the list", "number", "12345678901234567890", "Serial Number: 12345678901234567890\r\n",
                "Serial Number", true);

    const QByteArray size18 = FakeSign::framedReply("U1", "006000100");
    QTest::newRow("size of 18 goes on") << QByteArray("size") << answers("U1", size18)
                                        << ResultLines::unrecognizable("01", size18) + ResultLines::noResponse("02")
                                        << QString() << true << false;
}

void tst_RegisterReads::failures()
{
    QFETCH(QByteArray, read);
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);
    QFETCH(QString, box);
    QFETCH(bool, goesOn);
    QFETCH(bool, cancelled);
    checkTwoSigns(rowNamed(read), setup, lines, box, goesOn, cancelled);
}

QTEST_GUILESS_MAIN(tst_RegisterReads)
#include "tst_RegisterReads.moc"
