#pragma once

#include <QByteArray>

// The four actions that the main window leaves to the address dialog's OK: its Beep, Clear
// Memory, Reset Sign and Determine Sign Model buttons each set one of gPendingBeep,
// gPendingClearMemory, gPendingReset and gPendingDetermineModel before they show the dialog.
namespace diagnostics {

class DiagnosticsContext;
struct Globals;

enum class PendingRequest { None, Beep, ClearMemory, Reset, DetermineModel };

// The first request set, in the order Beep, Clear Memory, Reset, Determine Sign Model.
PendingRequest FirstPendingRequest(const Globals &globals);
bool AnyRequestPending(const Globals &globals);
void ClearPendingRequests(Globals &globals);

// The title line of the results: "Beep", "Clear Memory", "Reset", "Determine Sign Model".
QByteArray RequestTitle(PendingRequest request);

// SendBeep, SendClearMemory, SendReset or DetermineSignModel.
void RunRequest(DiagnosticsContext &context, PendingRequest request);

} // namespace diagnostics
