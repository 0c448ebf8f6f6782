#pragma once

#include <QByteArray>
#include <QString>

// Reset Sign, Clear Memory and Beep: one frame per address, sent without waiting for a reply,
// to "00" with All Addresses or to each selected address in turn, over the chosen link.
// Each writes its lines into the main window's results box.
namespace diagnostics {

class DiagnosticsContext;

struct SignCommand {
    QByteArray command;    // what follows the header: "E," + EOT makes the frame
    QByteArray resultWord; // "Reset" in "Reset sent to address 01"
    bool asksFirst = false;
    QString routine;       // named in an error report
};

namespace SignCommands {
extern const SignCommand Reset;       // "E,"  (special function ",", no data)
extern const SignCommand ClearMemory; // "E$"  (a memory configuration of no files); asks first
extern const SignCommand Beep;        // "E(1"
} // namespace SignCommands

// Sends the command: after the frame to "00" the results box holds only "<word> sent to all
// addresses."; after the frame to a selected address "<word> sent to address <address>" is
// appended, in both cases only when the frame went out. A serial port that does not open,
// a modem that is not dialled or a missing TCP/IP connection ends the walk with its line.
// The walk also ends before an address when a stop was asked for (the main window was
// closed meanwhile).
void SendSignCommand(DiagnosticsContext &context, const SignCommand &command);

void SendReset(DiagnosticsContext &context);
void SendClearMemory(DiagnosticsContext &context);
void SendBeep(DiagnosticsContext &context);

} // namespace diagnostics
