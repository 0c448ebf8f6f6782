#include "tallyhub/transport/ModemCall.h"

#include "tallyhub/transport/ModemCommands.h"
#include "tallyhub/transport/ModemLog.h"
#include "tallyhub/transport/SerialPort.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"

namespace tallyhub {

namespace {

// The dial answer's room.
constexpr int dialAnswerRoom = 80;

} // namespace

bool DialModem(SerialPort &port, const ModemDialing &dialing, ModemLog &log, bool logSwitch, DialOutcome *outcome)
{
    const QByteArray number = platform::Cp1252::fromUnicode(dialing.dialPrefix) + dialing.address;
    ModemCommands modem(port);
    modem.Reset();
    modem.SetEcho(false);
    modem.SetF(true);
    modem.SetCarrierWait(dialing.waitForCarrierSecs);
    if (!dialing.modemInitString.isEmpty())
        modem.SendInit(platform::Cp1252::fromUnicode(dialing.modemInitString));

    platform::pumpEventsFor(port.clock(), DialSettleMs);

    QByteArray answer;
    modem.Dial(number, answer, dialAnswerRoom);
    const DialOutcome result = dialOutcomeOf(answer);
    if (outcome)
        *outcome = result;
    log.WriteLogText("Status:\t" + dialOutcomeText(result), logSwitch);
    const bool connected = result == DialOutcome::Connected;
    port.watchCarrier(connected);
    return connected;
}

bool HangUpModem(SerialPort &port)
{
    // The modem takes "+++" as the escape only with silence on either side of it.
    ModemCommands modem(port);
    // The modem is told to hang up whether or not the call is still there.
    port.watchCarrier(false);
    platform::pumpEventsFor(port.clock(), HangUpGuardMs);
    modem.Escape();
    platform::pumpEventsFor(port.clock(), HangUpGuardMs);
    return modem.HangUp();
}

} // namespace tallyhub
