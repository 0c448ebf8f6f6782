#include "RegisterReadCases.h"

#include "diagnostics/read/OptionsDimmingReads.h"

using namespace diagnostics;
using namespace registercases;

namespace {

const QString k4410Options = QStringLiteral("chk4410UnitConfig");
const QString k4420Options = QStringLiteral("chk4420UnitConfig");
const QString k4415Options = QStringLiteral("chk4415UnitConfig");
const QString k4410Dimming = QStringLiteral("chk4410DimRegister");
const QString k4420Dimming = QStringLiteral("chk4420DimRegister");
const QString k4415Dimming = QStringLiteral("chk4415DimRegister");

const QByteArray optionsData = "010100111F0100000";

// optionsData in the texts of each family.
const QByteArrayList wexmoorOptions{
    "Other Options Register Configuration",
    "Do not clear memory on power up",
    "Slave unit",
    "Demo message off",
    "Color unit - NA for Wexmoor/Kelvane",
    "IR enabled - NA for Wexmoor/Kelvane",
    "RS485 echo off - NA for Wexmoor/Kelvane",
    "Driver 16 high",
    "Dimming register ON",
    "Dimming register setting: 31",
    "Software Simulation Synch Mode OFF - NA for Wexmoor/Kelvane",
    "Idle Mode OFF",
};
const QByteArrayList elderlineOptions{
    "Other Options Register Configuration",
    "Do not clear memory on power up",
    "Slave unit",
    "Demo message off",
    "Color unit - NA for 7100/7300/8100/Elderline",
    "IR enabled - NA for 7100/7300/8100/Elderline",
    "RS485 echo off - NA for 7100/7300/8100/Elderline",
    "Driver 16 high",
    "Dimming register ON - NA for 7100/7300/8100/Elderline",
    "Dimming register setting: 31 - NA for 7100/7300/8100/Elderline",
    "Software Simulation Synch Mode OFF - NA for 7100/7300/8100/Elderline",
    "Idle Mode OFF - NA for 7100/7300/8100/Elderline",
};
const QByteArrayList series8300Options{
    "Other Options Register Configuration",
    "Do not clear memory on power up",
    "Slave unit",
    "Demo message off",
    "Color unit - NA for 8300",
    "IR enabled - NA for 8300",
    "RS485 echo off - NA for 8300",
    "Driver 16 high",
    "Dimming register ON - NA for 8300",
    "Dimming register setting: 31 - NA for 8300",
    "Software Simulation Synch Mode OFF - NA for 8300",
    "Idle Mode OFF - NA for 8300",
};
// The indexes of the lines above.
enum OptionLine { Title, ClearMemory, UnitType, Demo, Colour, Ir, Echo, Driver, Dimming, Setting, Simulation, Idle };

// setting 100, level 075, photocell enabled, not dimming; display load 1, temperature 0,
// dimming time 1.
const QByteArray dimmingData = "10007510101";

QByteArrayList dimmingLines(const QByteArray &loadLine, const QByteArray &temperatureLine)
{
    QByteArrayList lines{
        "Current Brightness Control Register Setting is 100%",
        "Current Brightness Level 75%",
        "Photocell is enabled",
        "Photocell is not currently causing dimming",
    };
    if (!loadLine.isEmpty())
        lines << loadLine << temperatureLine;
    lines << "Dimming time command is currently causing dimming";
    return lines;
}
const QByteArrayList elderlineDimming = dimmingLines(
    "Display load is currently causing dimming",
    "Display temperature is not currently causing dimming - NA for 7100, 7300, 8100");
const QByteArrayList series8300Dimming = dimmingLines(
    "Display load is currently causing dimming - NA for 8300",
    "Display temperature is not currently causing dimming - NA for 8300");
const QByteArrayList wexmoorDimming = dimmingLines(
    "Display load is currently causing dimming - NA for Wexmoor/Kelvane",
    "Display temperature is not currently causing dimming - NA for Wexmoor/Kelvane");

QByteArray joined(const QByteArrayList &lines)
{
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    return text;
}

QByteArrayList replaced(QByteArrayList lines, int at, const QByteArray &line)
{
    lines[at] = line;
    return lines;
}

QByteArrayList without(QByteArrayList lines, int at)
{
    lines.removeAt(at);
    return lines;
}

const ReadRow &rowNamed(const QByteArray &name)
{
    if (name == "options")
        return UnitConfigRegisterRow();
    if (name == "dimming")
        return DimmingRegisterRow();
    return UnitDimmingRow();
}

// 01's reply to `read` with `data` and what the read writes after its heading: its lines and
// the silent 02's, or, when it fails with error `error`, the failure line and the reply.
void runOn01(const QByteArray &read, const QByteArray &data, const QStringList &set, const QByteArray &lines,
             int error)
{
    const ReadRow &row = rowNamed(read);
    FakeReadControls controls = boxes(set);
    const QByteArray reply = FakeSign::framedReply(labelOf(row), data);
    const QByteArray failureLine = row.failureLine.isEmpty()
        ? "Error occurred while sending " + row.commandName + " command."
        : row.failureLine;
    const QByteArray after = error == 0 ? ResultLines::noResponse("02")
                                        : failureLine + ResultLines::unrecognizable("01", reply);
    const QString box = error == 0 ? QString() : error == 5 ? unableToDetermine(row.routineName)
                                                            : warningBox(error, row.routineName);
    checkTwoSigns(row, holds(labelOf(row), data), lines + after, box, error == 0, error != 0, &controls);
}

} // namespace

class tst_OptionsDimmingReads : public QObject {
    Q_OBJECT
private slots:
    void otherOptions_data();
    void otherOptions();
    void dimmingRegister_data();
    void dimmingRegister();
    void unitDimming_data();
    void unitDimming();
    void familyFollowsTheBoxesDuringTheRun_data();
    void familyFollowsTheBoxesDuringTheRun();
    void requests_data();
    void requests();
    void failures_data();
    void failures();
};

void tst_OptionsDimmingReads::otherOptions_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("error");

    const QStringList wexmoor{k4415Options};
    const auto add = [](const char *name, const QByteArray &data, const QStringList &set, const QByteArrayList &lines,
                        int error = 0) {
        QTest::newRow(name) << data << set << from01(joined(lines)) << error;
    };
    add("Wexmoor/Kelvane", optionsData, wexmoor, wexmoorOptions);
    add("7100/7300/8100/Elderline", optionsData, {k4410Options}, elderlineOptions);
    add("from the 8300 tab", optionsData, {k4420Options}, series8300Options);
    add("8300 box not asked", optionsData, {}, series8300Options);
    add("7100 wins over Wexmoor", optionsData, {k4415Options, k4410Options}, elderlineOptions);
    add("Wexmoor wins over 8300", optionsData, {k4420Options, k4415Options}, wexmoorOptions);
    add("unit type 3 writes no line", "030100111F0100000", wexmoor, without(wexmoorOptions, UnitType));
    add("dimming register 2: the setting still", "010100121F0100000", wexmoor, without(wexmoorOptions, Dimming));
    add("setting 00", "01010011000100000", wexmoor, replaced(wexmoorOptions, Setting, "Dimming register setting: 0"));
    add("setting ff", "01010011ff0100000", wexmoor, replaced(wexmoorOptions, Setting, "Dimming register setting: 255"));
    add("setting 7G", "01010011" "7G" "0100000", wexmoor,
        replaced(wexmoorOptions, Setting, "Dimming register setting: 7"));
    add("setting G7", "01010011" "G7" "0100000", wexmoor,
        replaced(wexmoorOptions, Setting, "Dimming register setting: 0"));
    add("setting with a leading blank", "01010011 A0100000", wexmoor,
        replaced(wexmoorOptions, Setting, "Dimming register setting: 10"));
    add("reserved characters change nothing", "010100111F01X!~ z", wexmoor, wexmoorOptions);
    add("the other values", "12101100FF1000000", wexmoor,
        {"Other Options Register Configuration", "Clear memory on power up", "Secondary Master unit",
         "Demo message on", "Monochrome unit - NA for Wexmoor/Kelvane", "IR disabled - NA for Wexmoor/Kelvane",
         "RS485 echo on - NA for Wexmoor/Kelvane", "Driver 8 high", "Dimming register OFF",
         "Dimming register setting: 255", "Software Simulation Synch Mode ON - NA for Wexmoor/Kelvane",
         "Idle Mode ON"});
    add("unlisted digits write nothing", "99999999FF9900000", {k4410Options},
        {"Other Options Register Configuration",
         "Dimming register setting: 255 - NA for 7100/7300/8100/Elderline"});
    add("clear memory A fails at once", "A10100111F0100000", wexmoor, {"Other Options Register Configuration"}, 13);
    add("idle mode X fails last", "010100111F0X00000", wexmoor, without(wexmoorOptions, Idle), 13);
    add("a blank colour fails", "010 00111F0100000", wexmoor, wexmoorOptions.mid(0, Colour), 13);
}

void tst_OptionsDimmingReads::otherOptions()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, lines);
    QFETCH(int, error);
    runOn01("options", data, boxes, lines, error);
}

// The decoder's texts themselves are its own tests'; here the family the read picks, and
// where the read's lines stand.
void tst_OptionsDimmingReads::dimmingRegister_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("error");

    const auto add = [](const char *name, const QByteArray &data, const QStringList &set, const QByteArrayList &lines,
                        int error = 0) {
        QTest::newRow(name) << data << set << (lines.isEmpty() ? QByteArray() : from01(joined(lines))) << error;
    };
    add("8300", dimmingData, {k4420Dimming}, series8300Dimming);
    add("Wexmoor/Kelvane", dimmingData, {k4415Dimming}, wexmoorDimming);
    add("7100/7300/8100/Elderline", dimmingData, {k4410Dimming}, elderlineDimming);
    add("7100 wins over 8300", dimmingData, {k4420Dimming, k4410Dimming}, elderlineDimming);
    add("8300 wins over Wexmoor", dimmingData, {k4415Dimming, k4420Dimming}, series8300Dimming);
    add("7100 wins over both", dimmingData, {k4415Dimming, k4420Dimming, k4410Dimming}, elderlineDimming);
    add("no box set: no family's lines", dimmingData, {}, dimmingLines({}, {}));
    add("photocell enabled A: no line for it", "100075A0101", {k4410Dimming}, without(elderlineDimming, 2));
    add("photocell code 5", "10007515101", {k4410Dimming},
        replaced(elderlineDimming, 3, "Photocell may be causing dimming? (5)"));
    add("photocell code A: no response line", "1000751A101", {k4410Dimming}, {}, 13);
}

void tst_OptionsDimmingReads::dimmingRegister()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, lines);
    QFETCH(int, error);
    runOn01("dimming", data, boxes, lines, error);
}

void tst_OptionsDimmingReads::unitDimming_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("lines");

    const auto add = [](const char *name, const QByteArray &data, const QByteArray &line) {
        QTest::newRow(name) << data << from01(line + "\r\n");
    };
    add("off, FF not shown", "0FF", "Unit dimming register OFF");
    add("on, 80", "180", "Unit dimming register set to: 128");
    add("on, 00", "100", "Unit dimming register set to: 0");
    add("on, lower-case 0a", "10a", "Unit dimming register set to: 10");
    add("on, 7G", "17G", "Unit dimming register set to: 7");
    add("on, G0", "1G0", "Unit dimming register set to: 0");
    add("a blank is on", " FF", "Unit dimming register set to: 255");
    add("on, leading blank in the setting", "1 A", "Unit dimming register set to: 10");
}

void tst_OptionsDimmingReads::unitDimming()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, lines);
    runOn01("unit", data, {}, lines, 0);
}

// Two signs; the boxes change while the read waits for the second: its lines follow them.
void tst_OptionsDimmingReads::familyFollowsTheBoxesDuringTheRun_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QByteArray>("lines");

    QTest::newRow("other options") << QByteArray("options") << optionsData << k4410Options << k4415Options
                                   << from01(joined(elderlineOptions)) + ResultLines::responseFrom("02")
                                          + joined(wexmoorOptions);
    QTest::newRow("dimming register") << QByteArray("dimming") << dimmingData << k4420Dimming << k4415Dimming
                                      << from01(joined(series8300Dimming)) + ResultLines::responseFrom("02")
                                             + joined(wexmoorDimming);
}

void tst_OptionsDimmingReads::familyFollowsTheBoxesDuringTheRun()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, data);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QByteArray, lines);

    const ReadRow &row = rowNamed(read);
    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", labelOf(row), data);
    bench.sign.setRegister("02", labelOf(row), data);
    bench.select("01,02,", 2);
    FakeReadControls controls = boxes({first});
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &bench.link,
                     [&controls, second](const fixtures::ReceivedPacket &packet) {
                         if (packet.address == "02")
                             controls.set = {second};
                     });

    bench.run(row, &controls);

    checkRun(bench, row, lines, {});
}

void tst_OptionsDimmingReads::requests_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("other options") << QByteArray("options") << QByteArray("FU5");
    QTest::newRow("dimming register") << QByteArray("dimming") << QByteArray("F@");
    QTest::newRow("unit dimming") << QByteArray("unit") << QByteArray("FUB");
}

void tst_OptionsDimmingReads::requests()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, command);
    FakeReadControls controls = boxes({k4410Options, k4410Dimming});
    checkRequest(rowNamed(read), command, &controls);
}

// Signs 01 and 02 selected, 02 silent: how 01's reply ends the read, or not.
void tst_OptionsDimmingReads::failures_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("box");

    const QByteArray stray = "\x06";
    QTest::newRow("options without the prefix")
        << QByteArray("options") << stray
        << "Error occurred while sending Other Options Register command." + ResultLines::unrecognizable("01", stray)
        << unableToDetermine(QStringLiteral("UnitConfigRegister"));
    QTest::newRow("dimming without the prefix")
        << QByteArray("dimming") << stray
        << "Error occurred while sending Read Dimming Register command." + ResultLines::unrecognizable("01", stray)
        << unableToDetermine(QStringLiteral("DimmingRegister"));
    QTest::newRow("unit dimming without the prefix")
        << QByteArray("unit") << stray
        << "Error occurred while reading the Unit Dimming Register command." + ResultLines::unrecognizable("01", stray)
        << unableToDetermine(QStringLiteral("UnitDimming"));
    const QByteArray options = FakeSign::framedReply("U5", "A10100111F0100000");
    QTest::newRow("options not a digit")
        << QByteArray("options") << options
        << from01("Other Options Register Configuration\r\n")
               + "Error occurred while sending Other Options Register command."
               + ResultLines::unrecognizable("01", options)
        << warningBox(13, QStringLiteral("UnitConfigRegister"));

    const auto unrecognizable = [](const char *name, const char *read, const QByteArray &reply) {
        QTest::newRow(name) << QByteArray(read) << reply
                            << ResultLines::unrecognizable("01", reply) + ResultLines::noResponse("02") << QString();
    };
    unrecognizable("options of 25", "options", FakeSign::framedReply("U5", optionsData.chopped(1)));
    unrecognizable("options of 27", "options", FakeSign::framedReply("U5", optionsData + '0'));
    unrecognizable("options without EOT", "options", FakeSign::framedReply("U5", optionsData).chopped(1) + '0');
    unrecognizable("dimming of 18", "dimming", FakeSign::framedReply("@", dimmingData.chopped(1)));
    unrecognizable("dimming of 20", "dimming", FakeSign::framedReply("@", dimmingData) + '\x04');
    unrecognizable("unit dimming of 13", "unit", FakeSign::framedReply("UB", "180 "));
}

void tst_OptionsDimmingReads::failures()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, lines);
    QFETCH(QString, box);
    const ReadRow &row = rowNamed(read);
    FakeReadControls controls = boxes({k4410Options, k4410Dimming});
    checkTwoSigns(row, answers(labelOf(row), reply), lines, box, box.isEmpty(), !box.isEmpty(), &controls);
}

QTEST_GUILESS_MAIN(tst_OptionsDimmingReads)
#include "tst_OptionsDimmingReads.moc"
