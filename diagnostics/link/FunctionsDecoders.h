#pragma once

#include <QByteArray>

// The reply decoders of module Functions: each turns the data of one register record into
// the text the results boxes show. A decoder tests nothing (the caller has found the reply's
// prefix and tested its length); it cuts fields at fixed positions, never outside the text,
// and looks codes up. A code a table does not list gives empty text. Lines end with CR LF.
namespace diagnostics {

// Names the controller family whose texts DecodeDimmingRegister chooses: "4410", "4420" or
// "4415". Any other key leaves out the display load and display temperature lines.
using ControllerFamilyKey = QByteArray;

// "HHMM" -> "9:30 AM", "12:05 AM", "11:59 PM" (no leading blank, no line end).
QByteArray DecodeTimeOfDay(const QByteArray &record);

// A text holding "E;" and MMDDYY after it -> "Date is MM/DD/YY" CR LF.
QByteArray DecodeDate(const QByteArray &text);

// "S", "M" or "T" -> its text.
QByteArray DecodeTimeFormat(const QByteArray &letter);

// A text holding "E/" and the dim-on and dim-off codes after it -> one line.
QByteArray DecodeDimTimes(const QByteArray &text);

// One dim or run time code (two hexadecimal digits counting 10-minute slots, or FD/FE/FF)
// -> "All Day", "Never", "Always" or a time of day. Codes past 8F are not limited.
QByteArray DecodeRunTimeCode(const QByteArray &code);

// The text after "E:" of a run time table reply -> several lines.
QByteArray DecodeRunTimeTable(const QByteArray &text);

// A two-character file status code -> its text.
QByteArray DecodeStatusCode(const QByteArray &code);

// A text holding "E@" and the dimming register after it -> several lines.
// Raises error 13 when the photocell-causing-dimming character is not a digit.
QByteArray DecodeDimmingRegister(const QByteArray &text, const ControllerFamilyKey &family);

QByteArray DecodeColorCorrection(const QByteArray &code);
QByteArray DecodeColorTable(const QByteArray &code);

// The text after "CX" -> nine lines "XR = ..." to "ZB = ...".
// Raises error 5 when fewer than eight "," separate the values.
QByteArray DecodeColorMatrix(const QByteArray &text);

// A test mode number -> its text; numbers without a name give "Test " + the number.
QByteArray DecodeRunMode(qint16 mode);

QByteArray DecodeBaudCode(const QByteArray &code);
QByteArray DecodeUnitType(const QByteArray &code);

// The error status byte -> one line per error bit set, "NO serial error" when only the
// marker bit is set, else empty. Raises error 5 for an empty text.
QByteArray DecodeSerialErrors(const QByteArray &statusByte);

} // namespace diagnostics
