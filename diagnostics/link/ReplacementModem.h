#pragma once

#include <QString>

namespace diagnostics {

class DiagnosticsContext;

// What the technician chose for a modem that is to replace the modem at a sign.
struct ReplacementModemSetup {
    QString port;         // a serial port name, "COM2"
    QString baudRate;     // "9600"
    QString dataFormat;   // "N,8,1" or "E,7,2"
    QString configString; // sent as it stands, followed by CR
};

struct ReplacementModemResult {
    enum class Outcome {
        Configured,    // the modem answered "OK"
        NoAnswer,      // no "OK" within the time-out
        PortNotOpened, // portError says why
    };
    Outcome outcome = Outcome::NoAnswer;
    QString portError;
};

// Time the modem has to answer its configuration string.
inline constexpr qint64 ReplacementModemTimeoutMs = 30000;

// Opens the port of the link's serial control with the setup, sends the configuration string
// and CR, and waits for "OK" with the ConnectTimer, which sets gConnectTimedOut; the port is
// closed again in every case. Waits run a local event loop. A numbered error of the serial
// control (platform::RunTimeError), or error 14 when more than MaxReplyBytes came without an
// "OK", is passed on, after the port and the timer were put back.
ReplacementModemResult ConfigureReplacementModem(DiagnosticsContext &context, const ReplacementModemSetup &setup);

} // namespace diagnostics
