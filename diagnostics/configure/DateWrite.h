#pragma once

namespace diagnostics {

class ConfigureRun;

// "Set Date": today's date by the computer's clock, or the date typed as mm-dd-yy, written
// as MMDDYY under label ";" and read back; the date read back is shown, not compared.
void SetDate(ConfigureRun &run);

} // namespace diagnostics
