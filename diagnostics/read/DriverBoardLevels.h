#pragma once

#include <QByteArray>

// The reads of a driver board's eight brightness levels and three colour calibration
// records, the last two steps of the driver board information chain. Each level or colour
// is one select step and one relayed read; a level or colour without a usable answer is
// reported and the next one is read. False when the read ended early (no link, a port error
// or transport failure at a select step, an answer without its prefix, any other failure
// inside the read); neither sets gCancelFlag.
namespace diagnostics {

class ReadReportCycle;

bool ReadBrightnessLevels(ReadReportCycle &cycle, const QByteArray &address);   // "Fb00" to "Fb07", "Eb" + 10
bool ReadCalibrationRecords(ReadReportCycle &cycle, const QByteArray &address); // "YCR", "YCG", "YCB", "XC" + 15

// "Brightness Level 0<level>: red = ..., green = ..., blue = ..." from an accepted answer
// given whole; fields count from the first "Eb", and a reply without it raises error 5.
QByteArray DecodeBrightnessLevel(const QByteArray &reply, int level);

// The block of the colour asked for ('R', 'G' or 'B'; red after an empty line), whatever
// colour the record names; fields count from the first "XC", and a reply without it raises
// error 5.
QByteArray DecodeCalibrationRecord(const QByteArray &reply, char colour);

} // namespace diagnostics
