#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace diagnostics {

struct UnitFrame;

// A sign size as typed in the Column Size or Row Size box: decimal digits only, 0 to 65535
// (leading zeros allowed). Nothing for anything else, an empty box included.
std::optional<quint16> SignSizeValue(const QString &typed);

// The one unit register write of a Reconfigure Unit run and what it says it sets.
struct UnitRegisterWrite {
    // "E" and the fields of the registers to set, in the order U1, U2, U3, U5, with nothing
    // between them: "EU100780010U203U31A".
    QByteArray command;
    // One line per setting, each ended by CR LF: "unit size = 120 columns by 16 rows", ...
    QByteArray summary;
};

// Raises error 13 when a size to set is not a number SignSizeValue takes.
UnitRegisterWrite BuildUnitRegisterWrite(const UnitFrame &frame);

// The single fields, label included.
QByteArray SignSizeField(quint16 columns, quint16 rows); // "U1" + four hexadecimal digits each
QByteArray TestModeField(int runMode);                    // "U2" + the entry, two digits at least
QByteArray SerialAddressField(const UnitFrame &frame);    // "U3" + the two digits
QByteArray OtherOptionsField(const UnitFrame &frame);     // "U5" + 17 option characters

} // namespace diagnostics
