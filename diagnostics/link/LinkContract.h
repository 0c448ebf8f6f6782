#pragma once

#include "diagnostics/link/FunctionsTransport.h"

// How every action talks to a sign over the link the main window has chosen: serial when
// Serial/Wireless is chosen, else the modem, else TCP/IP.
namespace diagnostics {

class ResultsBox;

enum class LinkCheck { Ready, ModemNotConnected, NoTcpipConnection };

// The checks before a send: a modem that is not dialled gives the box "Your modem is not
// connected."; a network link that is not up gives "You do not have a TCPIP connection."
// and the status "TCP/IP State: Disconnected". Nothing is sent after either.
LinkCheck CheckChosenLink();

// The same checks, with the line of the missing link ("Modem not connected", "No TCPIP
// connection") appended to `results`; true when the link is ready.
bool CheckChosenLink(ResultsBox &results);

// The send-and-wait and send-only routine of the chosen link (checks not included).
LinkReply SendReceiveOnChosenLink(QByteArray &packet, qint16 timeoutMs = 0, const QByteArray &terminator = {});
bool SendOnChosenLink(QByteArray &packet);

} // namespace diagnostics
