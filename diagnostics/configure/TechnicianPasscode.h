#pragma once

#include <QString>

namespace platform {
class SettingsStore;
}

// The passcode that guards the technicians' commands. It is kept in the settings only as a
// PBKDF2 hash (SHA-256) with a random salt; while none is stored, the passcode delivered with
// the program applies.
namespace diagnostics {

// Whether `typed` is the passcode, letter case counting. A stored hash or salt that cannot be
// read matches nothing.
bool IsTechnicianPasscode(platform::SettingsStore &store, const QString &typed);

// Stores the hash of `passcode` with a new salt, in place of the passcode before.
void StoreTechnicianPasscode(platform::SettingsStore &store, const QString &passcode);

} // namespace diagnostics
