#include "tallyhub/transport/ModemAnswer.h"

namespace tallyhub {

DialOutcome dialOutcomeOf(QByteArrayView answer)
{
    if (answer.contains(QByteArrayView("CONNECT")))
        return DialOutcome::Connected;
    const QByteArray upper = answer.toByteArray().toUpper();
    if (upper == "NO ANSWER")
        return DialOutcome::NoAnswer;
    if (upper == "BUSY")
        return DialOutcome::Busy;
    if (upper == "NO DIALTONE")
        return DialOutcome::NoDialtone;
    if (upper == "NO CARRIER")
        return DialOutcome::NoCarrier;
    return DialOutcome::UnknownError;
}

QByteArray dialOutcomeText(DialOutcome outcome)
{
    switch (outcome) {
    case DialOutcome::Connected: return QByteArrayLiteral("Connected\r\n");
    case DialOutcome::NoAnswer: return QByteArrayLiteral("No answer\r\n");
    case DialOutcome::Busy: return QByteArrayLiteral("Busy\r\n");
    case DialOutcome::NoDialtone: return QByteArrayLiteral("No dialtone\r\n");
    case DialOutcome::NoCarrier: return QByteArrayLiteral("No carrier\r\n");
    case DialOutcome::UnknownError: break;
    }
    return QByteArrayLiteral("Unknown error\r\n");
}

} // namespace tallyhub
