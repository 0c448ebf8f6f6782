#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tallyhub {

// What a modem answered a dial with.
enum class DialOutcome { Connected, NoAnswer, Busy, NoDialtone, NoCarrier, UnknownError };

// An answer that contains "CONNECT" connects; otherwise the whole answer, compared without
// regard to case, is "NO ANSWER", "BUSY", "NO DIALTONE" or "NO CARRIER"; anything else is
// an unknown error.
DialOutcome dialOutcomeOf(QByteArrayView answer);

// The log text of an outcome: "Connected\r\n", "No answer\r\n", "Busy\r\n",
// "No dialtone\r\n", "No carrier\r\n" or "Unknown error\r\n".
QByteArray dialOutcomeText(DialOutcome outcome);

} // namespace tallyhub
