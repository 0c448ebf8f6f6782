#include "diagnostics/actions/NetworkQuery.h"
#include "diagnostics/link/AddressSelection.h"
#include "diagnostics/actions/NetworkQueryReplies.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsText.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"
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

} // namespace

NetworkQuery::NetworkQuery(DiagnosticsContext &context) : m_context(context) {}

ResultsBox &NetworkQuery::results()
{
    return *m_context.mainResults;
}

// CR LF, the line, CR LF: consecutive results stand one empty line apart.
void NetworkQuery::line(const QByteArray &text)
{
    results().append("\r\n" + text + "\r\n");
}

NetworkQuery::Outcome NetworkQuery::run(qint16 highest, const std::function<void()> &walkStarts)
{
    results().setText("Network Query");
    mSavedNumberOfAdrs = m_context.globals.gNumberOfAdrs;
    mSavedAdrsList = m_context.addresses.text;
    m_context.globals.gNumberOfAdrs = 0;
    m_context.addresses.text.clear();
    platform::pumpPendingEvents();

    if (CheckChosenLink(m_context, QStringLiteral("The modem is not connected.")) != LinkCheck::Ready) {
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
    m_context.globals.gNumberOfAdrs = mSavedNumberOfAdrs;
    m_context.addresses.text = mSavedAdrsList;
}

void NetworkQuery::SendCommand(qint16 highest)
{
    SignLink &link = m_context.link;
    try {
        for (int number = 1; number <= highest; ++number) {
            Delay(m_context.clock, PauseBeforeAddressSeconds);
            const QByteArray address = AddressText(number);
            link.setStatus(QStringLiteral("Status: trying address ") + QString::fromLatin1(address));
            QByteArray packet = GeneralInfoRead(m_context.globals.gSignTypeCode, address);
            const LinkReply reply = link.chosen().sendReceive(packet, GeneralInfoTimeoutMs);

            if (m_context.globals.gCancelFlag) {
                line("Network Query Canceled");
                putBackList();
                m_context.globals.gCancelFlag = false;
                return;
            }
            if (m_context.globals.gComPortError) {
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
            QString model = LookUpSignModel(m_context.globals, *firmware);
            if (NeedsSerialNumber(model) && !serialNumberStep(address, model))
                return;
            line("Address " + address + " is a(n) " + platform::Cp1252::fromUnicode(model));
            ++m_context.globals.gNumberOfAdrs;
            m_context.addresses.text += address + ',';
        }

        line("Network Query Complete");
        if (m_context.globals.gNumberOfAdrs > 0) {
            const auto answer = m_context.prompter.message(
                QStringLiteral("Do you want to replace your current selected address list with the list of "
                               "addresses just found?"),
                Prompter::Buttons::YesNo, Prompter::Icon::None, Title);
            if (answer == Prompter::Answer::Yes) {
                settings::Write(m_context.settings, settings::section::AppSettings, settings::key::AdrsList,
                                QString::fromLatin1(m_context.addresses.text));
                settings::Write(m_context.settings, settings::section::AppSettings, settings::key::NumberOfAdrs,
                                QString::number(m_context.globals.gNumberOfAdrs));
            } else {
                putBackList();
            }
        } else if (mSavedNumberOfAdrs != 0) {
            putBackList();
        }
    } catch (const platform::RunTimeError &error) {
        ShowErrorBox(m_context.prompter, error, {QStringLiteral("frmNetworkQuery"), QStringLiteral("SendCommand")});
        results().append("\r\nError occurred during network query, sending command.");
    }
}

bool NetworkQuery::serialNumberStep(const QByteArray &address, QString &model)
{
    if (!CheckChosenLink(m_context, results()))
        return false;
    QByteArray packet = SerialNumberRead(m_context.globals.gSignTypeCode, address);
    const LinkReply reply = m_context.link.chosen().sendReceive(packet, SerialNumberTimeoutMs);
    if (m_context.globals.gComPortError) {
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
