#include "diagnostics/actions/DetermineSignModel.h"
#include "diagnostics/actions/AddressSelection.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsText.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/LinkServices.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/SignModelTable.h"

#include "platform/Cp1252.h"
#include "platform/Prompter.h"
#include "platform/RunTime.h"
#include "platform/RunTimeError.h"

#include <QScopeGuard>

namespace diagnostics {

using platform::Prompter;
namespace key = settings::key;
namespace section = settings::section;

namespace {

const QString Elderline = QStringLiteral("Korvella Elderline Series sign");
const QString Wexmoor = QStringLiteral("Korvella Wexmoor sign");
const QString Tintara = QStringLiteral("Korvella Tintara (8300) sign");
const QString Kelvane = QStringLiteral("Korvella Kelvane sign");
constexpr char EOT = '\x04';
constexpr qint16 GeneralInfoTimeoutMs = 2000;
const QByteArray ReportIndent(10, ' ');

ResultsBox &results()
{
    return *services().mainResults;
}

void appendLine(const QByteArray &line)
{
    results().append("\r\n" + line + "\r\n");
}

bool isOutdoor(const QString &model)
{
    return model == Elderline || model == Wexmoor || model == Tintara || model == Kelvane;
}

// One read of the run: the reply, or nothing when the run ends here (the line that says why
// is written).
std::optional<LinkReply> query(const QByteArray &address, const QByteArray &read, qint16 timeoutMs)
{
    switch (CheckChosenLink()) {
    case LinkCheck::ModemNotConnected:
        appendLine("Modem not connected");
        return std::nullopt;
    case LinkCheck::NoTcpipConnection:
        appendLine("No TCPIP connection");
        return std::nullopt;
    case LinkCheck::Ready:
        break;
    }
    QByteArray packet = BuildPacketHeader(address) + read + EOT;
    LinkReply reply = SendReceiveOnChosenLink(packet, timeoutMs);
    if (gComPortError) {
        appendLine("Com Port error");
        return std::nullopt;
    }
    return reply;
}

// The record from its prefix to the end of the reply, when the reply holds EOT and the prefix
// and the record has the length of its kind.
std::optional<QByteArray> recordOf(const QByteArray &reply, QByteArrayView prefix, qsizetype length)
{
    const qsizetype at = reply.indexOf(prefix);
    if (!reply.contains(EOT) || at < 0 || reply.size() - at != length)
        return std::nullopt;
    return reply.mid(at);
}

// A read that refines the model: its record, or nothing after the reply was reported;
// `runEnds` when the link was missing or the port did not open.
struct Refinement {
    bool runEnds = false;
    std::optional<QByteArray> record;
};

Refinement refine(const QByteArray &address, const QByteArray &read, QByteArrayView prefix, qsizetype length)
{
    const std::optional<LinkReply> reply = query(address, read, 0);
    if (!reply)
        return {true, std::nullopt};
    if (reply->failed) {
        results().append(ResultLines::failure(reply->text));
        return {};
    }
    if (reply->text.isEmpty()) {
        appendLine("No response from address " + address);
        return {};
    }
    if (std::optional<QByteArray> record = recordOf(reply->text, prefix, length))
        return {false, record};
    appendLine("Unrecognizable response  from address " + address);
    appendLine("Response: " + PrintableDump(reply->text));
    return {};
}

struct SerialNumberModel {
    const char *start;
    const QString &model;
    const char *suffix;
};

// What the first two characters of the serial number tell of a Tintara or Wexmoor sign.
const SerialNumberModel SerialNumberModels[] = {
    {"ES", Wexmoor, ""},
    {"FA", Kelvane, " (23Q)"},
    {"FB", Kelvane, " (46Q)"},
    {"FC", Kelvane, " (46L)"},
    {"FD", Kelvane, " (46W)"},
};

void reportCanceled()
{
    appendLine("Determine Sign Model Canceled");
    gCancelFlag = false;
}

QByteArray reportOf(const QByteArray &address, const QString &model, const QByteArray &suffix,
                    const QByteArray &firmware, const QByteArray &releaseDate)
{
    const QByteArray size = gSignRows != 0 && gSignColumns != 0
                                ? "Size: " + QByteArray::number(gSignColumns) + " columns by "
                                      + QByteArray::number(gSignRows) + " rows"
                                : QByteArray("Size: unable to determine");
    return "\r\nAddress " + address + ":\r\n" + ReportIndent + platform::Cp1252::fromUnicode(model) + suffix + "\r\n"
           + ReportIndent + size + "\r\n" + ReportIndent + "Firmware:" + firmware + "\r\n" + ReportIndent
           + "Firmware Release Date: " + releaseDate + "\r\n";
}

} // namespace

std::optional<SignSize> FixedSignSize(const QString &model, const SignModelTable &table)
{
    for (const SignModel &row : table.rows()) {
        if (row.modelText != model)
            continue;
        if (row.typeLetter == " ")
            return SignSize{240, 16};
        if (row.typeLetter == "x")
            return SignSize{240, 32};
    }
    return std::nullopt;
}

QString LampTestSignTypeFor(const QString &model, const QByteArray &suffix)
{
    if (model == Tintara)
        return QStringLiteral("8300");
    if (model == Elderline || model == Wexmoor)
        return QStringLiteral("7100");
    if (model == Kelvane)
        return suffix == " (46W)" ? QStringLiteral("8300") : QStringLiteral("7100");
    return QStringLiteral("All");
}

bool GetSize(const QByteArray &address)
{
    LinkReply reply;
    try {
        if (CheckChosenLink() != LinkCheck::Ready)
            return false;
        QByteArray packet = BuildPacketHeader(address) + "FU1" + EOT;
        reply = SendReceiveOnChosenLink(packet, 0);
        if (gComPortError) {
            appendLine("Com Port error");
            return false;
        }
        if (reply.text.isEmpty()) {
            results().append("No response from address " + address + " for size\r\n");
            return true;
        }
        if (const std::optional<QByteArray> record = recordOf(reply.text, "EU1", 17)) {
            gSignColumns = platform::hexValue16(record->mid(3, 4));
            gSignRows = platform::hexValue16(record->mid(7, 4));
            return true;
        }
        results().append("Unrecognizable response  from address " + address + " for size\r\nResponse: "
                         + PrintableDump(reply.text) + "\r\n");
        return true;
    } catch (const platform::RunTimeError &error) {
        ErrorReport report;
        report.site = {QStringLiteral("frmSelectAddresses"), QStringLiteral("GetSize")};
        report.whatFailed = "getting the size";
        report.takesReplyApart = true;
        report.reply = reply.text;
        report.address = address;
        ReportError(error, report, &results());
        return false;
    }
}

void DetermineSignModel()
{
    // Every end but accepted findings gives the type code back, an error included.
    const QByteArray keptTypeCode = gSignTypeCode;
    bool accepted = false;
    const auto restoreTypeCode = qScopeGuard([&] {
        if (!accepted)
            gSignTypeCode = keptTypeCode;
    });
    gSignTypeCode = "Z";

    QByteArray address;
    QByteArray firmware;
    QByteArray releaseDate;
    QString model;
    bool found = false;
    for (const QByteArray &candidate : addressSelection().walk(AddressSelection::Kind::Read)) {
        if (gCancelFlag) {
            reportCanceled();
            return;
        }
        appendLine("Trying address " + candidate);
        const std::optional<LinkReply> reply = query(candidate, "F\"", GeneralInfoTimeoutMs);
        if (!reply)
            return;
        const qsizetype at = reply->text.indexOf("E\"");
        if (reply->failed || at < 0 || !reply->text.contains(EOT))
            continue;
        firmware = reply->text.mid(at + 2, 9);
        releaseDate = reply->text.mid(at + 11, 2) + '/' + reply->text.mid(at + 13, 2);
        model = LookUpSignModel(firmware);
        address = candidate;
        found = true;
        break;
    }
    if (!found) {
        services().prompter->message(
            QStringLiteral("The software was unable to find settings for any of the addresses selected."),
            Prompter::Buttons::Ok, Prompter::Icon::Information, QStringLiteral("Diagnostics"));
        appendLine("Determine Sign Model unable to find a sign");
        return;
    }
    if (gCancelFlag) {
        reportCanceled();
        return;
    }

    QByteArray suffix;
    if (model == Elderline) {
        // DIP switch bank 3, position 3: 16-row driver boards when set, 8-row when clear.
        const Refinement dipSwitches = refine(address, "FU6", "EU6", 21);
        if (dipSwitches.runEnds)
            return;
        if (dipSwitches.record)
            suffix = (platform::hexValue(dipSwitches.record->mid(7, 2)) & 8) ? " (7100/7300)" : " (8100)";
    }
    if (model == Tintara || model == Wexmoor) {
        const Refinement serialNumber = refine(address, "FA", "EA", 28);
        if (serialNumber.runEnds)
            return;
        if (serialNumber.record) {
            const QByteArray start = serialNumber.record->mid(2, 2);
            for (const SerialNumberModel &known : SerialNumberModels) {
                if (start == known.start) {
                    model = known.model;
                    suffix = known.suffix;
                    gSignTypeLetter = "v";
                    break;
                }
            }
        }
    }
    if (isOutdoor(model) && !GetSize(address))
        return;

    results().append(reportOf(address, model, suffix, firmware, releaseDate));
    if (const std::optional<SignSize> fixed = FixedSignSize(model, SignModelTable::shipped())) {
        gSignColumns = fixed->columns;
        gSignRows = fixed->rows;
    }

    if (services().prompter->message(
            QStringLiteral("Would you like the software to default to these settings where applicable?"),
            Prompter::Buttons::YesNo, Prompter::Icon::None, QStringLiteral("Diagnostics"))
        != Prompter::Answer::Yes) {
        settings::Write(section::AppSettings, key::SignModel, QString());
        return;
    }
    accepted = true;
    gSignModel = model;
    settings::Write(section::AppSettings, key::SignModel, model);
    gSignTypeCode = gSignTypeLetter;
    settings::Write(section::AppSettings, key::SignTypeCode, platform::Cp1252::toUnicode(gSignTypeCode));
    settings::Write(section::AppSettings, key::LampTestSignType, LampTestSignTypeFor(model, suffix));
    if (gSignColumns != 0 && gSignRows != 0) {
        settings::Write(section::AppSettings, key::LampTestColumns, QString::number(gSignColumns));
        settings::Write(section::AppSettings, key::LampTestRows, QString::number(gSignRows));
    }
}

} // namespace diagnostics
