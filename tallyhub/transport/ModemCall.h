#pragma once

#include "tallyhub/transport/ModemAnswer.h"

#include <QByteArray>
#include <QString>

namespace tallyhub {

class ModemLog;
class SerialPort;

// What a modem job dials with: the device's dial prefix and modem initialisation text, the
// entry's address (the phone number), and the "WaitForCarrier" option in seconds.
struct ModemDialing {
    QString dialPrefix;
    QByteArray address;
    QString modemInitString;
    int waitForCarrierSecs = 60;
};

// The start of a modem job, on the open port: resets the modem (ATZ, echo off, F1, S7 = the
// carrier wait, then the initialisation text when there is one; their answers are not
// checked), waits 2 s dispatching events, dials prefix + address, and logs
// "Status:\t" + the outcome's text. True only when the modem connected; the port then
// watches the call for a lost carrier.
// `outcome`, when given, receives the outcome.
bool DialModem(SerialPort &port, const ModemDialing &dialing, ModemLog &log, bool logSwitch,
               DialOutcome *outcome = nullptr);

// The end of a connected modem job: 3 s of silence, "+++", 3 s of silence, "ATH0\r". The
// waits dispatch events and run on the port's clock. Returns whether the modem answered the
// hang-up with OK.
bool HangUpModem(SerialPort &port);

// The silence on either side of the escape.
inline constexpr int HangUpGuardMs = 3000;
// The pause between the modem's set-up and the dial.
inline constexpr int DialSettleMs = 2000;

} // namespace tallyhub
