#include "diagnostics/actions/LampTestTransmission.h"
#include "diagnostics/actions/AddressSelection.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkServices.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/SignLink.h"

#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

using platform::Prompter;

namespace {

const QByteArray Canceled = QByteArrayLiteral("Lamp test canceled\r\n");
const QByteArray ComPortError = QByteArrayLiteral("Com Port error (Lamp test canceled)\r\n");

void inform(const QString &text)
{
    services().prompter->message(text, Prompter::Buttons::Ok, Prompter::Icon::Information,
                                 QStringLiteral("Diagnostics"));
}

void pause(qint64 ms)
{
    platform::pumpPendingEvents();
    Delay(double(ms) / 1000.0);
    platform::pumpPendingEvents();
}

// Hands one packet to the chosen link; false when that link is not there.
bool sendPacket(QByteArray packet, ResultsBox &results)
{
    SignLink &link = *signLink();
    if (link.optSerial()) {
        SendSerially(packet);
        return true;
    }
    if (link.optModem()) {
        if (!gModemConnected) {
            inform(QStringLiteral("The modem is not connected."));
            // The lines of the targets already done stay: those signs show the picture.
            results.append("Modem not connected (Lamp test canceled)\r\n");
            return false;
        }
        SendWithModem(packet);
        return true;
    }
    if (link.optTCPIP()) {
        if (!link.IsEtherConnected()) {
            inform(QStringLiteral("You do not have a TCPIP connection."));
            link.setTcpipStatus(SignLink::TcpipDisconnected);
            return false;
        }
        SendWithTCPIP(packet);
    }
    return true;
}

bool canceled(ResultsBox &results)
{
    if (!gCancelFlag)
        return false;
    results.append(Canceled);
    gCancelFlag = false;
    return true;
}

bool stoppedBetweenPackets(ResultsBox &results)
{
    if (canceled(results))
        return true;
    if (gComPortError) {
        results.append(ComPortError);
        return true;
    }
    return false;
}

bool sendTarget(const LampTestRequest &request, const LampTestPicture &picture, const QByteArray &address,
                ResultsBox &results)
{
    const QList<QByteArray> packets = LampTestPackets(request, picture, address);
    for (qsizetype k = 0; k < packets.size(); ++k) {
        if (!sendPacket(packets[k], results))
            return false;
        if (k + 1 == packets.size())
            break;
        if (stoppedBetweenPackets(results))
            return false;
        pause(1000);
        // Stop pressed during the pause keeps the next packet from going out.
        if (stoppedBetweenPackets(results))
            return false;
    }
    if (signLink()->optSerial() && gComPortError) {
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

bool SendLampTest(const LampTestRequest &request, const LampTestPicture &picture, ResultsBox &results)
{
    try {
        platform::pumpPendingEvents();
        if (request.type == LampTestSignType::None)
            return false;
        const AddressSelection &selection = addressSelection();
        if (selection.allAddresses) {
            if (!sendTarget(request, picture, "00", results))
                return false;
            results.setText(reportLine(request, "all signs"));
        } else {
            for (const QByteArray &address : selection.walk(AddressSelection::Kind::Command)) {
                platform::pumpPendingEvents();
                if (canceled(results))
                    return false;
                if (!sendTarget(request, picture, address, results))
                    return false;
                results.append(reportLine(request, "address " + address));
                pause(500);
            }
        }
        results.append("Done\r\n");
        return true;
    } catch (const platform::RunTimeError &error) {
        try {
            ShowErrorBox(error, {QStringLiteral("frmLEDLampTest"), QStringLiteral("SendLampTest")});
            results.append("\r\nError occurred while sending lamp test.");
        } catch (const platform::RunTimeError &) {
        }
        return false;
    }
}

void SendLampTestDone(LampTestSignType type, ResultsBox &results)
{
    // False when the serial port did not open.
    auto sendClosingText = [&](const QByteArray &address) {
        QByteArray packet = LampTestDonePacket(type, address);
        SignLink &link = *signLink();
        if (link.optSerial()) {
            SendSerially(packet);
            if (gComPortError) {
                results.append(ComPortError);
                return false;
            }
        } else if (link.optModem()) {
            SendWithModem(packet);
        } else if (link.optTCPIP()) {
            SendWithTCPIP(packet);
        }
        return true;
    };
    const AddressSelection &selection = addressSelection();
    if (selection.allAddresses) {
        sendClosingText("00");
        return;
    }
    for (const QByteArray &address : selection.walk(AddressSelection::Kind::Command)) {
        platform::pumpPendingEvents();
        if (canceled(results) || !sendClosingText(address))
            return;
    }
}

} // namespace diagnostics
