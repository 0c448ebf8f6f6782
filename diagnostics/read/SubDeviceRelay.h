#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>
#include <QString>

// The write special function "U7", by which the sign's controller hands one command to a
// device behind it and returns the device's answer.
namespace diagnostics {

// The device letter; the addressing that follows it is 2 characters for the light sensor and
// the temperature probe, 4 (turbo adapter, then channel) for a turbo adapter and a driver board.
enum class RelayDevice : char {
    LightSensor = 'L',      // addressed by the sign's own address
    TemperatureProbe = 'y', // always "01"
    TurboAdapter = 'G',
    DriverBoard = 'F', // the board the turbo adapter's last "EM" selected on that channel
};

// "EU7" + the device letter + its addressing + the inner command: what follows the header.
QByteArray RelayCommand(RelayDevice device, const QByteArray &addressing, const QByteArray &inner);

// A turbo adapter list entry as the relay carries it: its decimal text as upper-case
// hexadecimal of at least two digits ("18" -> "12", "10" -> "0A", "1" -> "01"). Raises error 6
// past 32 bits.
QByteArray TurboField(const QString &comboText);

// A relayed answer: the prefix, `dataLength` characters and an EOT right after them, with no
// ETX and no checksum; accepted when exactly that many characters run from the prefix to the
// end of the reply (and an EOT stands anywhere in it).
ReplyShape RelayedAnswer(const QByteArray &prefix, qsizetype dataLength);

} // namespace diagnostics
