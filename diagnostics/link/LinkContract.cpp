#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Prompter.h"

namespace diagnostics {

using platform::Prompter;

LinkCheck CheckChosenLink(DiagnosticsContext &context, const QString &modemMessage)
{
    const LinkCheck check = context.link.chosen().check();
    switch (check) {
    case LinkCheck::Ready:
        break;
    case LinkCheck::ModemNotConnected:
        context.prompter.message(modemMessage, Prompter::Buttons::Ok, Prompter::Icon::Information,
                                 QStringLiteral("Diagnostics"));
        break;
    case LinkCheck::NoTcpipConnection:
        context.prompter.message(QStringLiteral("You do not have a TCPIP connection."), Prompter::Buttons::Ok,
                                 Prompter::Icon::Information, QStringLiteral("Diagnostics"));
        context.link.setTcpipStatus(SignLink::TcpipDisconnected);
        break;
    }
    return check;
}

bool CheckChosenLink(DiagnosticsContext &context, ResultsBox &results)
{
    switch (CheckChosenLink(context)) {
    case LinkCheck::Ready:
        return true;
    case LinkCheck::ModemNotConnected:
        results.append(ResultLines::modemNotConnected());
        return false;
    case LinkCheck::NoTcpipConnection:
        results.append(ResultLines::noTcpipConnection());
        return false;
    }
    return false;
}

} // namespace diagnostics
