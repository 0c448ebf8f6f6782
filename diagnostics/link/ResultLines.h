#pragma once

#include <QByteArray>

// The lines every action writes into a results box for the usual outcomes of a command
// to one address.
namespace diagnostics::ResultLines {

QByteArray modemNotConnected();          // CR LF "Modem not connected" CR LF
QByteArray noTcpipConnection();          // CR LF "No TCPIP connection" CR LF
QByteArray comPortError();               // "Com Port error" CR LF
QByteArray noResponse(const QByteArray &address);
QByteArray failure(const QByteArray &failureText);
QByteArray responseFrom(const QByteArray &address); // then the decoded lines
QByteArray unrecognizable(const QByteArray &address, const QByteArray &reply);

// The lines of the reads that name what was asked instead of the address (a sub-device's
// reads): "No response for " + `what` + CR LF, and `lead` ("Unrecognizable response for
// Read Driver FW") + CR LF + "Response: " + the printable reply + CR LF; nothing before either.
QByteArray noResponseFor(const QByteArray &what);
QByteArray unrecognizableFor(const QByteArray &lead, const QByteArray &reply);

} // namespace diagnostics::ResultLines
