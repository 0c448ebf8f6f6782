#include "ReadRowChecks.h"

#include "diagnostics/read/LightSensorReads.h"

using namespace diagnostics;
using namespace readchecks;
using fixtures::FakeSign;

namespace {

const ReadRow &rowNamed(const QByteArray &name)
{
    if (name == "address")
        return LightSensorAddressRow();
    if (name == "firmware")
        return LightSensorFWRow();
    if (name == "average")
        return LightSensorAverageDataRow();
    if (name == "raw")
        return LightSensorRawDataRow();
    return LightSensorDimLevelRow();
}

// The sensor's inner command for each relayed read.
QByteArray innerOf(const QByteArray &name)
{
    if (name == "address")
        return "F7";
    if (name == "firmware")
        return "Fv";
    if (name == "average")
        return "Fl";
    return "F\"";
}

// 61 data characters: the four fields after their "=" signs, then the sensor's own text.
QByteArray rawData(const QByteArray &status, const QByteArray &dip, const QByteArray &raw, const QByteArray &adjusted)
{
    return ("EE=" + status + " DIP=" + dip + " RAW=" + raw + " ADJ=" + adjusted + " ").leftJustified(61, '.');
}

QByteArray rawLines(const QByteArray &status, const QByteArray &dip, const QByteArray &raw, const QByteArray &adjusted)
{
    return from01("EE prom status = " + status + "\r\nDip switch reading = " + dip + "\r\nRaw light reading = " + raw
                      + "\r\nAdjusted light reading = " + adjusted + "\r\n\r\n");
}

} // namespace

class tst_LightSensorReads : public QObject {
    Q_OBJECT
private slots:
    void replyToLines_data();
    void replyToLines();
    void decodeRawNeverFails_data();
    void decodeRawNeverFails();
    void requestBytes_data();
    void requestBytes();
};

// The light sensor behind sign 01 (at the sign's address) answers `body` + EOT to the read's
// inner command; or, with `reply`, the sign answers that as it stands (the dim level, the
// controller's own register, always so).
void tst_LightSensorReads::replyToLines_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("box");

    auto relayed = [](const char *name, const char *read, const QByteArray &body, const QByteArray &lines) {
        QTest::newRow(name) << QByteArray(read) << body << QByteArray() << lines << QString();
    };
    auto replied = [](const char *name, const char *read, const QByteArray &reply, const QByteArray &lines,
                      const QString &box = {}) {
        QTest::newRow(name) << QByteArray(read) << QByteArray() << reply << lines << box;
    };
    auto unrecognized = [&replied](const char *name, const char *read, const QByteArray &reply) {
        replied(name, read, reply, ResultLines::unrecognizable("01", reply));
    };

    relayed("address 0A", "address", "E70A", from01("Light Sensor Address = 0A\r\n"));
    relayed("address as received", "address", "E7z ", from01("Light Sensor Address = z \r\n"));
    relayed("junk before the prefix", "address", "\x06xE70A", from01("Light Sensor Address = 0A\r\n"));
    unrecognized("address in the controller's form", "address", FakeSign::framedReply("7", "0A"));
    unrecognized("address without EOT", "address", "E70AX");
    unrecognized("address one short", "address", "E70\x04");
    replied("address without E7", "address", FakeSign::framedReply("T", "+072"),
            "Error occurred while sending Light Sensor Address command."
                + ResultLines::unrecognizable("01", FakeSign::framedReply("T", "+072")),
            kUndecodedBox);

    relayed("firmware, blanks kept", "firmware", "EvLS 1.00 b", from01("Light Sensor Firmware = LS 1.00 b\r\n"));
    relayed("firmware holding error, shown as it came", "firmware", "Everror 123", "\r\nEverror 123\x04");
    replied("firmware: EV is not Ev", "firmware", "EVLS 1.00 b\x04",
            "Error occurred while sending Light Sensor FW command."
                + ResultLines::unrecognizable("01", "EVLS 1.00 b\x04"),
            kUndecodedBox);
    replied("firmware: a lone NAK", "firmware", "\x15",
            "Error occurred while sending Light Sensor FW command." + ResultLines::unrecognizable("01", "\x15"),
            kUndecodedBox);

    auto average = [&relayed](const char *name, const QByteArray &digits, const QByteArray &value) {
        relayed(name, "average", "El" + digits, from01("Light Sensor Reading = " + value + "\r\n"));
    };
    average("average 01F4", "01F4", "500");
    average("average 00ff", "00ff", "255");
    average("average 7FFF", "7FFF", "32767");
    average("average 8000", "8000", "-32768");
    average("average FFFF", "FFFF", "-1");
    average("average: leading blanks skipped", "  1A", "26");
    average("average: a blank ends the digits", "1 2F", "1");
    average("average: no hexadecimal digit", "xyz!", "0");
    average("average: digits up to the first other character", "7G00", "7");
    unrecognized("average in the controller's form", "average", FakeSign::framedReply("l", "01F4"));
    replied("average: EL is not El", "average", "EL01F4\x04",
            "Error occurred while sending Light Sensor Average Data command."
                + ResultLines::unrecognizable("01", "EL01F4\x04"),
            kUndecodedBox);

    auto raw = [&relayed](const char *name, const QByteArray &data, const QByteArray &lines) {
        relayed(name, "raw", "E\"" + data, lines);
    };
    raw("raw 00 0F 01F4 0200", rawData("00", "0F", "01F4", "0200"), rawLines("OK", "0F", "500", "512"));
    raw("raw status FF", rawData("FF", "00", "0000", "0000"), rawLines("device failure", "00", "0", "0"));
    raw("raw status FE", rawData("FE", "00", "0000", "0000"), rawLines("invalid page", "00", "0", "0"));
    raw("raw status FD", rawData("FD", "00", "0000", "0000"), rawLines("invalid data", "00", "0", "0"));
    raw("raw status ff", rawData("ff", "00", "0000", "0000"), rawLines("", "00", "0", "0"));
    raw("raw status 12", rawData("12", "00", "0000", "0000"), rawLines("", "00", "0", "0"));
    raw("raw readings 7FFF 8000", rawData("00", "A5", "7FFF", "8000"), rawLines("OK", "A5", "32767", "-32768"));
    raw("raw readings FFFF 00ff", rawData("00", "A5", "FFFF", "00ff"), rawLines("OK", "A5", "-1", "255"));
    // After the second "=" the text stays where it was: both readings are "0FA1".
    raw("raw with two =", QByteArray("EE=00 DIP=0FA1").leftJustified(61, '.'), rawLines("OK", "0F", "4001", "4001"));
    raw("raw without =", QByteArray("00FF01F4").leftJustified(61, '.'), rawLines("OK", "00", "255", "255"));
    // The fields are cut from the text up to the end of the reply: here the EOT after the "=".
    raw("raw with its only = last", QByteArray("FD").leftJustified(60, '.') + "=", rawLines("", "\x04", "0", "0"));
    const QByteArray shortRaw = "E\"" + rawData("00", "0F", "01F4", "0200").chopped(1) + "\x04";
    unrecognized("raw of 63", "raw", shortRaw);
    const QByteArray longRaw = "E\"" + rawData("00", "0F", "01F4", "0200") + "x\x04";
    unrecognized("raw of 65", "raw", longRaw);
    unrecognized("raw without EOT", "raw", "E\"" + rawData("00", "0F", "01F4", "0200") + "x");
    unrecognized("raw in the controller's form", "raw", FakeSign::framedReply("\"", rawData("00", "0F", "01F4", "0200")));
    replied("raw: another command's answer", "raw", FakeSign::framedReply("7", "0A"),
            "Error occurred while sending Light Sensor Raw Data command."
                + ResultLines::unrecognizable("01", FakeSign::framedReply("7", "0A")),
            kUndecodedBox);

    auto dim = [](const QByteArray &data) { return FakeSign::framedReply("UL", data); };
    replied("dim level disabled", "dim", dim("000FF"), from01("Light Sensor Dim Level: Disabled\r\n"));
    replied("dim level enabled", "dim", dim("100FF"),
            from01("Light Sensor Dim Level: Enabled \r\nLevel Set To: 255\r\n"));
    replied("dim level: any flag but 0", "dim", dim("xFFFF"),
            from01("Light Sensor Dim Level: Enabled \r\nLevel Set To: -1\r\n"));
    unrecognized("dim level in the relayed form", "dim", "EUL100FF\x04");
    replied("dim level without EUL", "dim", dim("100FF").replace("EUL", "EUl"),
            "Error occurred while sending Light Sensor Dim Level command."
                + ResultLines::unrecognizable("01", dim("100FF").replace("EUL", "EUl")),
            kUndecodedBox);
}

void tst_LightSensorReads::replyToLines()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, lines);
    QFETCH(QString, box);

    const ReadRow &row = rowNamed(read);
    ReadBench bench;
    bench.useSerial();
    const QByteArray command = read == "dim" ? QByteArray("FUL") : "EU7L01" + innerOf(read);
    if (reply.isEmpty())
        bench.sign.setRelayAnswer("01", "L01", innerOf(read), body);
    else
        bench.sign.setCommandReply("01", command, reply);

    bench.run(row);

    QCOMPARE(bench.sign.packets().size(), 1);
    QCOMPARE(bench.sign.packets().first().command(), command);
    QCOMPARE(bench.afterHeading(row), lines);
    verifyFailureBox(bench, row, box);
}

// Missing "=" signs, short fields and what is no hexadecimal digit all give the four lines.
void tst_LightSensorReads::decodeRawNeverFails_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("lines");
    auto lines = [](const QByteArray &status, const QByteArray &dip, const QByteArray &raw, const QByteArray &adjusted) {
        return "EE prom status = " + status + "\r\nDip switch reading = " + dip + "\r\nRaw light reading = " + raw
            + "\r\nAdjusted light reading = " + adjusted + "\r\n";
    };
    QTest::newRow("empty") << QByteArray() << lines("", "", "0", "0");
    QTest::newRow("signs only") << QByteArray("====") << lines("", "==", "0", "0");
    QTest::newRow("short fields") << QByteArray("=0=1=2=3") << lines("", "1=", "2", "3");
    QTest::newRow("EOT in a field") << QByteArray("=FE=\x04") << lines("invalid page", "\x04", "0", "0");
}

void tst_LightSensorReads::decodeRawNeverFails()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, lines);
    QCOMPARE(DecodeLightSensorRaw(data), lines);
}

// The light sensor is addressed with the sign's own address, in the header and after "EU7L".
void tst_LightSensorReads::requestBytes_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("command0A");
    QTest::addColumn<QByteArray>("command1F");
    QTest::newRow("address") << QByteArray("address") << QByteArray("EU7L0AF7") << QByteArray("EU7L1FF7");
    QTest::newRow("firmware") << QByteArray("firmware") << QByteArray("EU7L0AFv") << QByteArray("EU7L1FFv");
    QTest::newRow("average") << QByteArray("average") << QByteArray("EU7L0AFl") << QByteArray("EU7L1FFl");
    QTest::newRow("raw") << QByteArray("raw") << QByteArray("EU7L0AF\"") << QByteArray("EU7L1FF\"");
    QTest::newRow("dim level") << QByteArray("dim") << QByteArray("FUL") << QByteArray("FUL");
}

void tst_LightSensorReads::requestBytes()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, command0A);
    QFETCH(QByteArray, command1F);
    verifyRequestsTo0AAnd1F(rowNamed(read), command0A, command1F);
}

QTEST_GUILESS_MAIN(tst_LightSensorReads)
#include "tst_LightSensorReads.moc"
