#pragma once

namespace diagnostics {

class ConfigureRun;

// "Clear Compact Flash": "E$" with the data "$$$" to all signs or to each selected address;
// each sign erases its memory and its compact flash card and restarts, so nothing is read
// back, and the command waits 20 seconds for the restart once all writes have gone out. A
// Stop is looked at before each address.
void ClearFlash(ConfigureRun &run);

} // namespace diagnostics
