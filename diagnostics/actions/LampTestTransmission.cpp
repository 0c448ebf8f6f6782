#include "diagnostics/actions/LampTestTransmission.h"

#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Clock.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

namespace {

const QByteArray Canceled = QByteArrayLiteral("Lamp test canceled\r\n");
const QByteArray ComPortError = QByteArrayLiteral("Com Port error (Lamp test canceled)\r\n");

void pause(DiagnosticsContext &context, qint64 ms)
{
    platform::pumpPendingEvents();
    Delay(context.clock, double(ms) / 1000.0);
    platform::pumpPendingEvents();
}

// Hands one packet to the chosen link; false when that link is not there.
bool sendPacket(DiagnosticsContext &context, QByteArray packet, ResultsBox &results)
{
    switch (CheckChosenLink(context, QStringLiteral("The modem is not connected."))) {
    case LinkCheck::Ready:
        context.link.chosen().send(packet);
        return true;
    case LinkCheck::ModemNotConnected:
        // The lines of the targets already done stay: those signs show the picture.
        results.append("Modem not connected (Lamp test canceled)\r\n");
        return false;
    case LinkCheck::NoTcpipConnection:
        return false;
    }
    return false;
}

bool canceled(Globals &g, ResultsBox &results)
{
    if (!g.gCancelFlag)
        return false;
    results.append(Canceled);
    g.gCancelFlag = false;
    return true;
}

bool stoppedBetweenPackets(Globals &g, ResultsBox &results)
{
    if (canceled(g, results))
        return true;
    if (g.gComPortError) {
        results.append(ComPortError);
        return true;
    }
    return false;
}

bool sendTarget(DiagnosticsContext &context, const LampTestRequest &request, const LampTestPicture &picture,
                const QByteArray &address, ResultsBox &results)
{
    Globals &g = context.globals;
    const QList<QByteArray> packets = LampTestPackets(request, picture, g.gSignTypeCode, address);
    for (qsizetype k = 0; k < packets.size(); ++k) {
        if (!sendPacket(context, packets[k], results))
            return false;
        if (k + 1 == packets.size())
            break;
        if (stoppedBetweenPackets(g, results))
            return false;
        pause(context, 1000);
        // Stop pressed during the pause keeps the next packet from going out.
        if (stoppedBetweenPackets(g, results))
            return false;
    }
    if (context.link.optSerial() && g.gComPortError) {
        results.append(ComPortError);
        return false;
    }
    return true;
}

QByteArray reportLine(const LampTestRequest &request, const QByteArray &target)
{
    return "Lamp test with " + request.rowsText + " rows and " + request.columnsText + " columns sent to " + target
        + "\r\n";
}

} // namespace

bool SendLampTest(DiagnosticsContext &context, const LampTestRequest &request, const LampTestPicture &picture,
                  ResultsBox &results)
{
    try {
        platform::pumpPendingEvents();
        if (request.type == LampTestSignType::None)
            return false;
        if (context.addresses.allAddresses) {
            if (!sendTarget(context, request, picture, "00", results))
                return false;
            results.setText(reportLine(request, "all signs"));
        } else {
            for (const QByteArray &address : context.addressWalk(AddressSelection::Kind::Command)) {
                platform::pumpPendingEvents();
                if (canceled(context.globals, results))
                    return false;
                if (!sendTarget(context, request, picture, address, results))
                    return false;
                results.append(reportLine(request, "address " + address));
                pause(context, 500);
            }
        }
        results.append("Done\r\n");
        return true;
    } catch (const platform::RunTimeError &error) {
        try {
            ShowErrorBox(context.prompter, error, {QStringLiteral("frmLEDLampTest"), QStringLiteral("SendLampTest")});
            results.append("\r\nError occurred while sending lamp test.");
        } catch (const platform::RunTimeError &) {
        }
        return false;
    }
}

void SendLampTestDone(DiagnosticsContext &context, LampTestSignType type, ResultsBox &results)
{
    Globals &g = context.globals;
    // False when the serial port did not open.
    auto sendClosingText = [&](const QByteArray &address) {
        QByteArray packet = LampTestDonePacket(type, g.gSignTypeCode, address);
        context.link.chosen().send(packet);
        if (context.link.optSerial() && g.gComPortError) {
            results.append(ComPortError);
            return false;
        }
        return true;
    };
    if (context.addresses.allAddresses) {
        sendClosingText("00");
        return;
    }
    for (const QByteArray &address : context.addressWalk(AddressSelection::Kind::Command)) {
        platform::pumpPendingEvents();
        if (canceled(g, results) || !sendClosingText(address))
            return;
    }
}

} // namespace diagnostics
