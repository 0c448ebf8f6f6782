#pragma once

#include "FakeReadControls.h"
#include "ReadBench.h"
#include "ReadRowChecks.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/read/ReadReportCycle.h"

#include "platform/RunTimeError.h"

#include <functional>

// Devices behind a sign for the relayed reads: turbo adapter 10 (0A on the wire) with two
// driver boards, 01 and 02, on its channel 03; the dialog's combos choose board 02.
namespace relayed {

using fixtures::FakeSign;

inline const QByteArray TurboAndChannel = "0A03";

// What board 02 answers, as its bodies before the EOT.
inline QByteArray brightnessBody(int level)
{
    static const char *const colours[] = {"FF8000", "010203", "0A0B0C", "102030",
                                          "7F7F7F", "FFFFFF", "000000", "ff80a0"};
    return "Eb0000" + QByteArray(colours[level]);
}
inline QByteArray calibrationBody(char colour)
{
    return "XC" + QByteArray(1, colour) + "FFFF" + "0FA0" + "8000" + "0C";
}

// The turbo adapter and both boards behind `address`; board 01 answers other values, so
// that a read of the wrong board shows.
inline void addDevices(FakeSign &sign, const QByteArray &address)
{
    sign.setRelayAnswer(address, "G" + TurboAndChannel, "Fv", "EvTA" + address + "0001");
    for (const QByteArray &board : {QByteArray("01"), QByteArray("02")}) {
        const QByteArray target = "F" + TurboAndChannel + board;
        const bool chosen = board == "02";
        sign.setRelayAnswer(address, target, "Fv", "EvDB" + board + "0007");
        sign.setRelayAnswer(address, target, "FV", chosen ? "EV01020003" : "EV09990001");
        sign.setRelayAnswer(address, target, "FS", chosen ? "ESF0" : "ES00");
        sign.setRelayAnswer(address, target, "Ft", chosen ? "Et0072" : "Et-999");
        for (int level = 0; level < 8; ++level)
            sign.setRelayAnswer(address, target, "Fb0" + QByteArray::number(level),
                                chosen ? brightnessBody(level) : "Eb0000000000");
        for (const char colour : {'R', 'G', 'B'})
            sign.setRelayAnswer(address, target, "YC" + QByteArray(1, colour),
                                chosen ? calibrationBody(colour) : "XC" + QByteArray(1, colour) + "000000000000" "00");
    }
}

// Signs 01 and 02 on the serial line, both selected, each with the devices.
inline void twoSignsWithDevices(ReadBench &bench)
{
    bench.useSerial();
    addDevices(bench.sign, "01");
    addDevices(bench.sign, "02");
    bench.select("01,02,", 2);
}

// The lines board 02 gives, read by read.
inline const QByteArray FirmwareLines = "Firmware Part Number: DB020007\r\n";
inline const QByteArray RevisionLines = "Firmware Revision: version 1.02, build number 0003\r\n";
inline const QByteArray StatusLines = "Driver Status: \r\n"
                                      "          Calibration Data: valid\r\n"
                                      "          EEPROM Checksum: valid\r\n"
                                      "          EEPROM Status: functional\r\n"
                                      "          Temperature Sensor: functional\r\n"
                                      "\r\n";
inline const QByteArray TemperatureLines = "Driver Board Temperature: 0072 degrees Fahrenheit\r\n\r\n";
inline const QByteArray BrightnessLines = "Brightness Level 00: red = 255, green = 128, blue = 0\r\n"
                                          "Brightness Level 01: red = 1, green = 2, blue = 3\r\n"
                                          "Brightness Level 02: red = 10, green = 11, blue = 12\r\n"
                                          "Brightness Level 03: red = 16, green = 32, blue = 48\r\n"
                                          "Brightness Level 04: red = 127, green = 127, blue = 127\r\n"
                                          "Brightness Level 05: red = 255, green = 255, blue = 255\r\n"
                                          "Brightness Level 06: red = 0, green = 0, blue = 0\r\n"
                                          "Brightness Level 07: red = 255, green = 128, blue = 160\r\n";
inline QByteArray calibrationBlock(const char *heading)
{
    return QByteArray(heading) + " Calibration Record: \r\n"
         + "          Brightness at 255: -1\r\n"
           "          Color: 4000\r\n"
           "          Brightness at 16: -32768\r\n"
           "          Record Type: 12\r\n";
}
inline const QByteArray CalibrationLines =
    "\r\n" + calibrationBlock("Red") + calibrationBlock("Green") + calibrationBlock("Blue");

// The dialog with the driver-board combos set (and the turbo adapter combos, to the same adapter).
inline FakeReadControls controls(const QString &channel = QStringLiteral("03"),
                                 const QString &turbo = QStringLiteral("10"),
                                 const QString &board = QStringLiteral("02"))
{
    FakeReadControls dialog;
    dialog.combos = {{QStringLiteral("cboDBChannel"), channel},
                     {QStringLiteral("cboDBTurbo"), turbo},
                     {QStringLiteral("cboDBDriver"), board},
                     {QStringLiteral("cboTAChannel"), channel},
                     {QStringLiteral("cboTATurbo"), turbo}};
    return dialog;
}

using readchecks::sentPacket;

inline QList<QByteArray> commandsSent(const FakeSign &sign)
{
    QList<QByteArray> commands;
    for (const fixtures::ReceivedPacket &packet : sign.packets())
        commands.append(packet.command());
    return commands;
}

using SubRead = std::function<bool(diagnostics::ReadReportCycle &, const QByteArray &)>;
} // namespace relayed

Q_DECLARE_METATYPE(relayed::SubRead)

namespace relayed {

// A read whose step for every address is one driver-board read; `results` gets what it returned.
inline diagnostics::ReadRow subReadRow(SubRead read, QList<bool> &results)
{
    return {
        .heading = "Driver Board Step",
        .routineName = QStringLiteral("DriverBoardStep"),
        .commandName = "Driver Board Step",
        .addressStep = [read, &results](diagnostics::ReadReportCycle &cycle,
                                        const QByteArray &address) { results.append(read(cycle, address)); },
    };
}

using readchecks::unableToDetermine;

// The number of the run-time error `run` raises; 0 when it raises none.
inline int errorRaisedBy(const std::function<void()> &run)
{
    try {
        run();
    } catch (const platform::RunTimeError &error) {
        return error.number();
    }
    return 0;
}

// One driver-board read of board 02 behind sign 01, after `setup`: the lines it writes, what
// it returns, how many packets it sends, how long it waits on the clock (at least
// `waitedMs`, and less than a second more) and the box it shows (its text begins so).
// gCancelFlag stays as it was but where the transport's own failure (error 8002) set it.
inline void checkSubRead(const SubRead &read, const BenchSetup &setup, const QByteArray &lines, bool result,
                         int packets, int waitedMs, const QString &box)
{
    ReadBench bench;
    bench.useSerial();
    addDevices(bench.sign, "01");
    if (setup)
        setup(bench);
    FakeReadControls dialog = controls();
    QList<bool> results;
    const diagnostics::ReadRow row = subReadRow(read, results);
    const qint64 start = bench.services.clock.elapsedMs();

    bench.run(row, &dialog);

    const qint64 waited = bench.services.clock.elapsedMs() - start;
    QCOMPARE(bench.afterHeading(row), lines);
    QCOMPARE(results, QList<bool>{result});
    QCOMPARE(bench.sign.packets().size(), packets);
    QVERIFY2(waited >= waitedMs && waited < waitedMs + 1000, qPrintable(QString::number(waited)));
    QCOMPARE(bench.globals.gCancelFlag, box == QStringLiteral("8002"));
    QCOMPARE(bench.results.caret(), bench.results.text().size());
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QVERIFY2(shown.first().text.startsWith(box), qPrintable(shown.first().text));
    if (box.startsWith(QStringLiteral("The software")))
        QCOMPARE(shown.first().icon, platform::Prompter::Icon::Information);
}

} // namespace relayed
