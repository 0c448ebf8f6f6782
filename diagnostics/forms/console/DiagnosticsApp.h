#pragma once

class QApplication;

namespace diagnostics::forms {

// Starts Diagnostics: one copy per user (a second start brings the first window forward and
// ends), the real prompter, clock and settings store, then the main window.
int runDiagnostics(QApplication &app);

} // namespace diagnostics::forms
