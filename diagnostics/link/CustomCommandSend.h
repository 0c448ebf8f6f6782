#pragma once

#include <QByteArray>

// Sending one command text of the technician's choosing over the chosen link and showing the
// reply with its control characters made visible. The text carries the whole command in
// printable form, address included; only a preamble of five NULs goes before it.
namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

// "] ] ] ] ] ": five NULs in printable form.
inline const QByteArray CustomCommandPreamble = QByteArrayLiteral("] ] ] ] ] ");

// The preamble followed by the text unchanged.
QByteArray CustomCommandPacket(const QByteArray &text);

// What every Send does first: clears the Com Port error and Cancel flags, empties the main
// window's results box, and connects TCP/IP when that is the chosen link.
void StartCustomSend(DiagnosticsContext &context);

// Sends the packet over the chosen link, waits up to 30000 ms of silence for the reply, and
// appends the "Sent: " line with the wrapped packet and the outcome to `results`. A modem that
// is not connected or a missing TCP/IP connection is refused with a box, and nothing is
// written.
void SendCustomCommand(DiagnosticsContext &context, QByteArray packet, ResultsBox &results);

} // namespace diagnostics
