#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>

// The reads of a driver board's firmware part number, firmware revision, status and
// temperature. Each selects the board, sends its relayed read and writes its lines under the
// address line of the driver board information read, which runs them as a chain: true lets
// the chain go on (also when the board gave no usable answer), false ends it (no link, a port
// error or transport failure at the select step, an answer without its prefix, any other
// failure inside the read). None of them sets gCancelFlag.
namespace diagnostics {

class ReadReportCycle;

bool ReadDriverFW(ReadReportCycle &cycle, const QByteArray &address);         // "Fv", "Ev" + 8
// "FV", "EV" + 4 + 4; the revision is written with the number rules of `numbers`.
bool ReadDriverRev(ReadReportCycle &cycle, const QByteArray &address, const QLocale &numbers = QLocale::system());
bool ReadDriverStatus(ReadReportCycle &cycle, const QByteArray &address);     // "FS", "ES" + 2
bool ReadDriverTemperature(ReadReportCycle &cycle, const QByteArray &address); // "Ft", "Et" + 4

// The lines of the accepted answers, given whole; fields count from the first "Ev", "EV",
// "ES" or "Et", and a reply without it raises error 5.
QByteArray DecodeDriverFirmware(const QByteArray &reply);
QByteArray DecodeDriverRevision(const QByteArray &reply, const QLocale &numbers);
QByteArray DecodeDriverStatusRecord(const QByteArray &reply);
QByteArray DecodeDriverTemperature(const QByteArray &reply);

// Four revision characters, hundredths in decimal, as the version number: "0102" -> "1.02",
// "0200" -> "2", with the decimal separator of `numbers` and no group separator.
QByteArray DriverRevisionText(QByteArrayView digits, const QLocale &numbers);

// The status byte's upper four bits, one indented line each, set meaning good: calibration
// data (16), EEPROM checksum (32), EEPROM status (64), temperature sensor (128).
QByteArray DecodeDriverStatus(QByteArrayView status);

} // namespace diagnostics
