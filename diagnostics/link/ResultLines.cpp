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
    return "\r\nUnrecognizable response  from address " + address + "\r\nResponse: " + PrintableDump(reply) + "\r\n";
}

} // namespace diagnostics::ResultLines
