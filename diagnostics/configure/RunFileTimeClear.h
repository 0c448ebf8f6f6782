#pragma once

namespace diagnostics {

class ConfigureRun;

// "Clear File Run Time": empties the run file time table (":0" and 24 nines, one entry's
// length) and reads it back with "F:0". The empty table is "Run File Times: NONE"; a table
// that still holds entries is shown decoded, without a warning. A Stop is looked at only
// before each address: the address in hand is always read back.
void ClearFileRunTime(ConfigureRun &run);

} // namespace diagnostics
