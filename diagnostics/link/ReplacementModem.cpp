#include "diagnostics/link/ReplacementModem.h"

#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/SerialReplyWait.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

namespace {

// Collects what the modem sends until it holds "OK" or the ConnectTimer has ticked.
// A tick seen in the same turn as an "OK" counts as the time-out. Past MaxReplyBytes
// without an "OK" it raises.
bool waitForOk(platform::SerialControl &port, const bool &connectTimedOut)
{
    ReplyCollector collected(QByteArrayLiteral("OK"));
    for (;;) {
        platform::pumpPendingEvents();
        const bool answered = collected.add(port.input());
        if (connectTimedOut)
            return false;
        if (answered)
            return true;
        platform::waitForEvents();
    }
}

} // namespace

ReplacementModemResult ConfigureReplacementModem(DiagnosticsContext &context, const ReplacementModemSetup &setup)
{
    SignLink &link = context.link;
    platform::SerialControl &port = link.SaxComm1();
    platform::ClockTimer &timer = link.ConnectTimer();

    // A dial text left from the modem link would make the open dial out instead of giving
    // a plain line to the modem on the desk.
    const QString dial = port.dial();
    struct KeepDial {
        platform::SerialControl &port;
        QString dial;
        ~KeepDial() { port.setDial(dial); }
    } keepDial{port, dial};
    port.setDial(QString());

    port.setPortName(setup.port);
    port.setSettings(setup.baudRate + QLatin1Char(',') + setup.dataFormat);
    port.setOpenOption(0);
    port.setPortOpen(true);
    if (!port.portOpen())
        return {ReplacementModemResult::Outcome::PortNotOpened, port.lastError()};

    try {
        port.output(platform::Cp1252::fromUnicode(setup.configString) + '\r');
        timer.stop();
        context.globals.gConnectTimedOut = false;
        timer.start(ReplacementModemTimeoutMs);
        const bool answered = waitForOk(port, context.globals.gConnectTimedOut);
        timer.stop();
        port.setPortOpen(false);
        return {answered ? ReplacementModemResult::Outcome::Configured : ReplacementModemResult::Outcome::NoAnswer,
                QString()};
    } catch (const platform::RunTimeError &) {
        timer.stop();
        if (port.portOpen())
            port.setPortOpen(false);
        throw;
    }
}

} // namespace diagnostics
