#pragma once

#include <QtGlobal>

namespace diagnostics {

class ConfigureRun;

// "Set Color Correction": off "0", RGB "1" or red gamma "2", the entry chosen in
// cboColorCorrection(index), under label "C".
void SetColorCorrection(ConfigureRun &run, qint16 index);

// "Set Color Table": the 44, 45, 54 or 55 brightness combination, "0" to "3", the entry
// chosen in cboColorTable(index), under label "C3".
void SetColorTable(ConfigureRun &run, qint16 index);

// Both write the entry's position as one digit and read it back after a pause of one
// second. A character read back other than the one written, a letter such as the custom
// table's "X" included, is reported with what it means and the entry that should have been
// set, and the run goes on.

} // namespace diagnostics
