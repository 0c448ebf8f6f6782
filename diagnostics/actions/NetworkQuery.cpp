#include "diagnostics/actions/NetworkQuery.h"
#include "diagnostics/actions/AddressSelection.h"
#include "diagnostics/actions/NetworkQueryReplies.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsText.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/LinkServices.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/SignLink.h"
#include "diagnostics/link/SignModelTable.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Prompter.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

using platform::Prompter;
using namespace networkquery;

namespace {

constexpr qint16 GeneralInfoTimeoutMs = 2000;
constexpr qint16 SerialNumberTimeoutMs = 0; // the transports' default
constexpr double PauseBeforeAddressSeconds = 0.5;

const QString Title = QStringLiteral("Diagnostics");

ResultsBox &results()
{
    return *services().mainResults;
}

// CR LF, the line, CR LF: consecutive results stand one empty line apart.
void line(const QByteArray &text)
{
    results().append("\r\n" + text + "\r\n");
}

void inform(const QString &text)
{
    services().prompter->message(text, Prompter::Buttons::Ok, Prompter::Icon::Information, Title);
}

} // namespace

NetworkQuery::Outcome NetworkQuery::run(qint16 highest, const std::function<void()> &walkStarts)
{
    SignLink &link = *signLink();
    results().setText("Network Query");
    mSavedNumberOfAdrs = gNumberOfAdrs;
    mSavedAdrsList = addressSelection().text;
    gNumberOfAdrs = 0;
    addressSelection().text.clear();
    platform::pumpPendingEvents();

    bool linkUp = true;
    if (link.optSerial()) {
    } else if (link.optModem()) {
        if (!gModemConnected) {
            inform(QStringLiteral("The modem is not connected."));
            linkUp = false;
        }
    } else if (!link.IsEtherConnected()) {
        inform(QStringLiteral("You do not have a TCPIP connection."));
        link.setTcpipStatus(SignLink::TcpipDisconnected);
        linkUp = false;
    }
    if (!linkUp) {
        results().clear();
        putBackList();
        return Outcome::LinkMissing;
    }
    if (walkStarts)
        walkStarts();
    SendCommand(highest);
    return Outcome::Finished;
}

void NetworkQuery::putBackList()
{
    gNumberOfAdrs = mSavedNumberOfAdrs;
    addressSelection().text = mSavedAdrsList;
}

void NetworkQuery::SendCommand(qint16 highest)
{
    SignLink &link = *signLink();
    try {
        for (int number = 1; number <= highest; ++number) {
            Delay(PauseBeforeAddressSeconds);
            const QByteArray address = AddressText(number);
            link.setStatus(QStringLiteral("Status: trying address ") + QString::fromLatin1(address));
            QByteArray packet = GeneralInfoRead(address);
            const LinkReply reply = SendReceiveOnChosenLink(packet, GeneralInfoTimeoutMs);

            if (gCancelFlag) {
                line("Network Query Canceled");
                putBackList();
                gCancelFlag = false;
                return;
            }
            if (gComPortError) {
                line("Com Port error (Network Query Canceled)");
                putBackList();
                return;
            }
            if (reply.failed) {
                line("Address " + address + " - error reading from");
                continue;
            }
            if (reply.text.isEmpty())
                continue;
            const std::optional<QByteArray> firmware = FirmwareOf(reply.text);
            if (!firmware) {
                line("Address " + address + " returned an unrecognizable response - " + PrintableDump(reply.text));
                continue;
            }
            QString model = LookUpSignModel(*firmware);
            if (NeedsSerialNumber(model) && !serialNumberStep(address, model))
                return;
            line("Address " + address + " is a(n) " + platform::Cp1252::fromUnicode(model));
            ++gNumberOfAdrs;
            addressSelection().text += address + ',';
        }

        line("Network Query Complete");
        if (gNumberOfAdrs > 0) {
            const auto answer = services().prompter->message(
                QStringLiteral("Do you want to replace your current selected address list with the list of "
                               "addresses just found?"),
                Prompter::Buttons::YesNo, Prompter::Icon::None, Title);
            if (answer == Prompter::Answer::Yes) {
                settings::Write(settings::section::AppSettings, settings::key::AdrsList,
                                QString::fromLatin1(addressSelection().text));
                settings::Write(settings::section::AppSettings, settings::key::NumberOfAdrs,
                                QString::number(gNumberOfAdrs));
            } else {
                putBackList();
            }
        } else if (mSavedNumberOfAdrs != 0) {
            putBackList();
        }
    } catch (const platform::RunTimeError &error) {
        ShowErrorBox(error, {QStringLiteral("frmNetworkQuery"), QStringLiteral("SendCommand")});
        results().append("\r\nError occurred during network query, sending command.");
    }
}

bool NetworkQuery::serialNumberStep(const QByteArray &address, QString &model)
{
    if (!CheckChosenLink(results()))
        return false;
    QByteArray packet = SerialNumberRead(address);
    const LinkReply reply = SendReceiveOnChosenLink(packet, SerialNumberTimeoutMs);
    if (gComPortError) {
        line("Com Port error");
        return false;
    }
    if (reply.failed) {
        results().append(ResultLines::failure(reply.text));
    } else if (reply.text.isEmpty()) {
        results().append(ResultLines::noResponse(address));
    } else if (const std::optional<QByteArray> start = SerialNumberStartOf(reply.text)) {
        model = VariantModel(model, *start);
    } else {
        // Two blanks before "from": the two texts were always joined so.
        line("Unrecognizable response  from address " + address);
        line("Response: " + PrintableDump(reply.text));
    }
    return true;
}

} // namespace diagnostics
