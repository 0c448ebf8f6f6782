#pragma once

namespace diagnostics {

class ConfigureRun;

// "Set Time Format": the letter of the entry chosen in cboTimeFormat ("S", "M", "T") under
// label "'", read back and compared by letter.
void SetTimeFormat(ConfigureRun &run);

} // namespace diagnostics
