#pragma once

namespace diagnostics {

class ConfigureControls;
class ConfigureRun;

// How the reset's lines name what the signs go back to: the Elderline tab's box reads
// "Reset to DIP Configuration", the other tabs' "Reset to Default".
enum class ResetWording { None, DipSwitch, Default };

// From the reset boxes of all three basic tabs: the Elderline tab's first.
ResetWording ReadResetWording(const ConfigureControls &controls);

// The unit reset "EUN" (write only, the signs restart) to all signs or to each selected
// address in turn. True when it went to all of them (also to none); false when a missing
// link or port, or an error it reported, ended it. No wait, no heading, no "Done", and Stop
// is not looked at: Reconfigure Unit does the rest.
bool ResetToDip(ConfigureRun &run);
bool ResetToDip(ConfigureRun &run, ResetWording wording);

} // namespace diagnostics
