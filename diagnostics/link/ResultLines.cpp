#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/FunctionsText.h"

namespace diagnostics::ResultLines {

QByteArray modemNotConnected()
{
    return "\r\nModem not connected\r\n";
}

QByteArray noTcpipConnection()
{
    return "\r\nNo TCPIP connection\r\n";
}

QByteArray comPortError()
{
    return "Com Port error\r\n";
}

QByteArray noResponse(const QByteArray &address)
{
    return "\r\nNo response from address " + address + "\r\n";
}

QByteArray failure(const QByteArray &failureText)
{
    return "\r\n" + failureText;
}

QByteArray responseFrom(const QByteArray &address)
{
    return "\r\nResponse From Address " + address + ":\r\n";
}

QByteArray unrecognizable(const QByteArray &address, const QByteArray &reply)
{
    // Two blanks before "from": the two texts were always joined so.
    return "\r\n" + unrecognizableFor("Unrecognizable response  from address " + address, reply);
}

QByteArray noResponseFor(const QByteArray &what)
{
    return "No response for " + what + "\r\n";
}

QByteArray unrecognizableFor(const QByteArray &lead, const QByteArray &reply)
{
    return lead + "\r\nResponse: " + PrintableDump(reply) + "\r\n";
}

} // namespace diagnostics::ResultLines
