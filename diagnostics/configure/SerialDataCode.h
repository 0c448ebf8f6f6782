#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace diagnostics {

// The serial data code written after "U4" for entry `entry` of cboSerialData on basic tab
// `index`: the entry's place in the full list "Autobaud", "1200 (8N1)", ... "38400 (7E2)"
// as two upper-case hexadecimal digits. The Elderline tab's list begins with "Autobaud";
// the other tabs' lists lack it, so the same entry has the same code on every tab.
QByteArray SerialDataCode(int entry, qint16 index);

// The program's own serial settings for an entry "<baud> (<data bits><parity><stop bits>)":
// "19200 (7E2)" gives "19200" and "E,7,2". Nothing for "Autobaud" or any other text.
struct SerialLineSettings {
    QString baudRate;
    QString dataFormat;
};
std::optional<SerialLineSettings> SerialLineSettingsOf(const QString &entry);

} // namespace diagnostics
