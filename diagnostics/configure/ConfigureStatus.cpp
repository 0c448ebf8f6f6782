#include "diagnostics/configure/ConfigureStatus.h"

#include "diagnostics/link/FunctionsText.h"
#include "diagnostics/link/ResultsBox.h"

namespace diagnostics {

void AppendStatusLine(ResultsBox &status, const QByteArray &text)
{
    status.append("\r\n" + text + "\r\n");
    status.moveCaretToEnd();
}

void WriteStatusHeading(ResultsBox &status, const QByteArray &title)
{
    status.append(QByteArray(78, '-') + "\r\n");
    AppendStatusLine(status, title);
}

void AppendUnrecognizable(ResultsBox &status, const QByteArray &address, const QByteArray &reply)
{
    // Two blanks before "from": the two texts were always joined so.
    AppendStatusLine(status, "Unrecognizable response  from address " + address + "\r\nResponse: " + PrintableDump(reply));
}

void AppendResponse(ResultsBox &status, const QByteArray &address, const QByteArray &report)
{
    AppendStatusLine(status, "Response From Address " + address + ":\r\n" + report);
}

} // namespace diagnostics
