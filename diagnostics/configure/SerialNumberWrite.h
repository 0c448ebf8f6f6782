#pragma once

#include "diagnostics/configure/RegisterFieldRead.h"

#include <QByteArray>

#include <optional>

namespace platform {
class SettingsStore;
}

namespace diagnostics {

class ConfigureRun;

// "Set Sign Serial Number (Restricted)": asks for the technician passcode (a wrong one or
// Cancel ends the command without a word), then writes the serial number typed in txSS_SN,
// blank-padded to 20 characters, to each selected sign one by one, waits 5 s and reads it
// back. The write carries the guard text stored under AppSettings/SerialNumberGuardText;
// until it is stored, and with All Addresses chosen, the command refuses with a box.
void SetSerialNumber(ConfigureRun &run);

// The guard text as stored: exactly 13 characters, none of them a control character, each
// one byte; nothing otherwise.
std::optional<QByteArray> SerialNumberGuardText(platform::SettingsStore &store);

// The write "EA" + guard text + the 20-character serial number; appends its line (without the
// guard text) once sent, and gives false (after the link's own line) when it could not be.
bool SendSerialNumberCommand(ConfigureRun &run, const QByteArray &address, const QByteArray &guardText,
                             const QByteArray &serialNumber);

// The 20 characters after the first "EA" of a reply (fewer when it ends sooner); nothing
// when the reply does not hold it.
std::optional<QByteArray> SerialNumberIn(const QByteArray &reply);

// Reads "FA" at `address`.
ReadBack ReadSerialNumber(ConfigureRun &run, const QByteArray &address, QByteArray &serialNumber);

} // namespace diagnostics
