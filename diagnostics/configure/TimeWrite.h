#pragma once

namespace diagnostics {

class ConfigureRun;

// "Set Time": the time of day by the computer's clock, or the time typed as hh:mm (24-hour),
// written as HHMM under label " " and read back; the time read back is shown, not compared.
void SetTime(ConfigureRun &run);

} // namespace diagnostics
