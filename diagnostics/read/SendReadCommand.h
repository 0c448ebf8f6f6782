#pragma once

#include <QByteArray>

namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

// The single-try send of the newer reads: the frame (a whole request from BuildPacketHeader,
// replaced by its wire form) goes once on the chosen link. True when a usable reply came back:
// any non-empty reply that does not hold "error". False after the line that says why has
// been appended: "Com Port error", "Modem not connected" (after its box), "No TCPIP
// connection" (after its box; on TCP/IP the connection is made first), the reply that holds
// "error" as it came (a transport's failure text among them), or "No response from address "
// and the address of the frame's header.
// It sets no flag.
bool SendReadCommand(DiagnosticsContext &context, QByteArray &frame, QByteArray &reply, ResultsBox &results);

} // namespace diagnostics
