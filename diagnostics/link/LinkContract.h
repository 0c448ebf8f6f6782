#pragma once

#include "diagnostics/link/Transport.h"

#include <QString>

// The checks every action makes before it talks to a sign over the chosen link.
namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

// A modem that is not dialled gives the box `modemMessage`; a network link that is not up
// gives "You do not have a TCPIP connection." and the status "TCP/IP State: Disconnected".
// Nothing is to be sent after either.
LinkCheck CheckChosenLink(DiagnosticsContext &context,
                          const QString &modemMessage = QStringLiteral("Your modem is not connected."));

// The same checks, with the line of the missing link ("Modem not connected", "No TCPIP
// connection") appended to `results`; true when the link is ready.
bool CheckChosenLink(DiagnosticsContext &context, ResultsBox &results);

} // namespace diagnostics
