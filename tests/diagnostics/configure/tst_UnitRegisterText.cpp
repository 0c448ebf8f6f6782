#include "diagnostics/configure/UnitFrame.h"
#include "diagnostics/configure/UnitRegisterText.h"

#include "platform/RunTimeError.h"

#include <QTest>

#include <functional>

using namespace diagnostics;

namespace {

using FrameSetup = std::function<void(UnitFrame &)>;

// The frame as the dialog leaves it after loading, with "Slave" chosen: "Run Normally", the
// digits 0 and 0, "No", "On", "Mono" or idle "On", "8 High".
UnitFrame loaded(qint16 index)
{
    UnitFrame frame;
    frame.index = index;
    frame.runMode = 0;
    frame.firstAddressDigit = QStringLiteral("0");
    frame.secondAddressDigit = QStringLiteral("0");
    frame.clearMemory = 0;
    frame.masterSlave = 1;
    frame.masterSlaveText = QStringLiteral("Slave");
    frame.demoMessage = 1;
    if (index == 0)
        frame.color = 0;
    else
        frame.idleMode = 0;
    frame.driverHeight = 0;
    return frame;
}

FrameSetup size(const char *columns, const char *rows)
{
    return [columns, rows](UnitFrame &frame) {
        frame.setSize = true;
        frame.columns = QString::fromLatin1(columns);
        frame.rows = QString::fromLatin1(rows);
    };
}
FrameSetup runMode(int entry)
{
    return [entry](UnitFrame &frame) {
        frame.setRunMode = true;
        frame.runMode = entry;
    };
}
FrameSetup serialAddress(const char *first, const char *second)
{
    return [first, second](UnitFrame &frame) {
        frame.setSerialAddress = true;
        frame.firstAddressDigit = QString::fromLatin1(first);
        frame.secondAddressDigit = QString::fromLatin1(second);
    };
}
// Clear memory, unit type, demo message, colour (Elderline) or idle mode (others), driver height.
FrameSetup options(int clear, int type, int demo, int colorOrIdle, int height)
{
    return [=](UnitFrame &frame) {
        frame.setOptions = true;
        frame.clearMemory = clear;
        frame.masterSlave = type;
        frame.demoMessage = demo;
        (frame.index == 0 ? frame.color : frame.idleMode) = colorOrIdle;
        frame.driverHeight = height;
    };
}
FrameSetup all(std::initializer_list<FrameSetup> setups)
{
    const QList<FrameSetup> list(setups);
    return [list](UnitFrame &frame) {
        for (const FrameSetup &setup : list)
            setup(frame);
    };
}

} // namespace

Q_DECLARE_METATYPE(FrameSetup)

class tst_UnitRegisterText : public QObject {
    Q_OBJECT
private slots:
    void command_data();
    void command();
    void summary_data();
    void summary();
    void signSizeValue_data();
    void signSizeValue();
    void sizeThatIsNoNumberRaises();
};

void tst_UnitRegisterText::command_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<FrameSetup>("setup");
    QTest::addColumn<QByteArray>("command");

    QTest::newRow("nothing checked") << 0 << FrameSetup([](UnitFrame &) {}) << QByteArray("E");
    QTest::newRow("size 120 by 16") << 0 << size("120", "16") << QByteArray("EU100780010");
    QTest::newRow("size 9999 by 5") << 1 << size("9999", "5") << QByteArray("EU1270F0005");
    QTest::newRow("size 0 by 65535, past the signed range") << 2 << size("0", "65535") << QByteArray("EU10000FFFF");
    QTest::newRow("size with leading zeros") << 0 << size("0120", "016") << QByteArray("EU100780010");
    QTest::newRow("test mode Run Normally") << 0 << runMode(0) << QByteArray("EU200");
    QTest::newRow("test mode Test Cluster") << 1 << runMode(6) << QByteArray("EU206");
    QTest::newRow("serial address 1A") << 0 << serialAddress("1", "A") << QByteArray("EU31A");

    // U5: clear memory, unit type, demo, colour, IR, echo, driver height, dimming, its
    // setting, simulation, idle, five reserved.
    QTest::newRow("options, Elderline")
        << 0 << options(1, 0, 0, 1, 1) << QByteArray("EU5" "1" "0" "0" "1" "0" "0" "1" "0" "00" "0" "0" "00000");
    QTest::newRow("options, 8300, idle off")
        << 1 << options(1, 2, 0, 1, 0) << QByteArray("EU5" "1" "2" "0" "1" "0" "0" "0" "0" "00" "0" "1" "00000");
    QTest::newRow("options, Wexmoor/Kelvane, colour always set")
        << 2 << options(0, 1, 1, 0, 1) << QByteArray("EU5" "0" "1" "1" "1" "0" "0" "1" "0" "00" "0" "0" "00000");

    // The example the command was always described by.
    QTest::newRow("all four, Elderline")
        << 0 << all({size("120", "16"), runMode(3), serialAddress("1", "A"), options(0, 1, 1, 0, 1)})
        << QByteArray("E" "U100780010" "U203" "U31A" "U501100010000000000");
    QTest::newRow("all four, Wexmoor/Kelvane")
        << 2 << all({options(0, 0, 1, 0, 0), serialAddress("0", "5"), runMode(5), size("1", "2")})
        << QByteArray("E" "U100010002" "U205" "U305" "U500110000000000000");
    QTest::newRow("size and options, in that order")
        << 1 << all({options(0, 0, 0, 0, 0), size("80", "7")})
        << QByteArray("E" "U100500007" "U500010000000000000");
}

void tst_UnitRegisterText::command()
{
    QFETCH(int, index);
    QFETCH(FrameSetup, setup);
    QFETCH(QByteArray, command);

    UnitFrame frame = loaded(qint16(index));
    setup(frame);
    QCOMPARE(BuildUnitRegisterWrite(frame).command, command);
}

void tst_UnitRegisterText::summary_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<FrameSetup>("setup");
    QTest::addColumn<QByteArray>("summary");

    QTest::newRow("size as typed") << 0 << size("0120", "16")
                                   << QByteArray("unit size = 0120 columns by 16 rows\r\n");
    QTest::newRow("test mode") << 1 << runMode(3) << QByteArray("test mode = Test Match Mode\r\n");
    QTest::newRow("serial address") << 1 << serialAddress("0", "5") << QByteArray("serial address = 05\r\n");
    QTest::newRow("options, Elderline") << 0 << options(0, 1, 1, 0, 1)
                                        << QByteArray("Do not clear memory on power up\r\n"
                                                      "Unit set as Slave\r\n"
                                                      "Demo message on\r\n"
                                                      "Unit set to monochrome\r\n"
                                                      "Driver height set to 16 high\r\n");
    QTest::newRow("options, 8300") << 1 << options(1, 2, 0, 1, 0)
                                   << QByteArray("Clear memory on power up\r\n"
                                                 "Unit set as Secondary Master\r\n"
                                                 "Demo message off\r\n"
                                                 "Driver height set to 8 high\r\n"
                                                 "Dimming register set to OFF\r\n"
                                                 "Software simulation mode set to OFF\r\n"
                                                 "Idle mode set to OFF\r\n");
    QTest::newRow("all four in order")
        << 2 << all({options(0, 0, 0, 0, 0), serialAddress("1", "F"), runMode(0), size("5", "7")})
        << QByteArray("unit size = 5 columns by 7 rows\r\n"
                      "test mode = Run Normally\r\n"
                      "serial address = 1F\r\n"
                      "Do not clear memory on power up\r\n"
                      "Unit set as Master\r\n"
                      "Demo message off\r\n"
                      "Driver height set to 8 high\r\n"
                      "Dimming register set to OFF\r\n"
                      "Software simulation mode set to OFF\r\n"
                      "Idle mode set to ON\r\n");
}

void tst_UnitRegisterText::summary()
{
    QFETCH(int, index);
    QFETCH(FrameSetup, setup);
    QFETCH(QByteArray, summary);

    UnitFrame frame = loaded(qint16(index));
    setup(frame);
    QCOMPARE(BuildUnitRegisterWrite(frame).summary, summary);
}

void tst_UnitRegisterText::signSizeValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value"); // -1: refused

    QTest::newRow("0") << QStringLiteral("0") << 0;
    QTest::newRow("65535") << QStringLiteral("65535") << 65535;
    QTest::newRow("leading zeros") << QStringLiteral("00120") << 120;
    QTest::newRow("many leading zeros") << QStringLiteral("000000000000000000007") << 7;
    QTest::newRow("65536") << QStringLiteral("65536") << -1;
    QTest::newRow("far too large") << QStringLiteral("99999999999999999999") << -1;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("negative") << QStringLiteral("-1") << -1;
    QTest::newRow("plus sign") << QStringLiteral("+5") << -1;
    QTest::newRow("fraction") << QStringLiteral("1.5") << -1;
    QTest::newRow("blank before") << QStringLiteral(" 12") << -1;
    QTest::newRow("hexadecimal") << QStringLiteral("7F") << -1;
    QTest::newRow("a digit of another script") << QStringLiteral("1\u0663") << -1;
}

void tst_UnitRegisterText::signSizeValue()
{
    QFETCH(QString, typed);
    QFETCH(int, value);

    const std::optional<quint16> read = SignSizeValue(typed);
    QCOMPARE(read ? int(*read) : -1, value);
}

// What is not a size is never written: the builder raises rather than send it.
void tst_UnitRegisterText::sizeThatIsNoNumberRaises()
{
    UnitFrame frame = loaded(0);
    size("12a", "16")(frame);
    try {
        BuildUnitRegisterWrite(frame);
        QFAIL("no error raised");
    } catch (const platform::RunTimeError &error) {
        QCOMPARE(error.number(), int(platform::RunTimeError::TypeMismatch));
    }
}

QTEST_GUILESS_MAIN(tst_UnitRegisterText)
#include "tst_UnitRegisterText.moc"
