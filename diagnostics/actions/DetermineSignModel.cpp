#include "diagnostics/actions/DetermineSignModel.h"
#include "diagnostics/link/AddressSelection.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsText.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/LinkContract.h"
#include "diagnostics/link/ReplyFrame.h"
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

ResultsBox &results(DiagnosticsContext &context)
{
    return *context.mainResults;
}

void appendLine(DiagnosticsContext &context, const QByteArray &line)
{
    results(context).append("\r\n" + line + "\r\n");
}

bool isOutdoor(const QString &model)
{
    return model == Elderline || model == Wexmoor || model == Tintara || model == Kelvane;
}

// One read of the run: the reply, or nothing when the run ends here (the line that says why
// is written).
std::optional<LinkReply> query(DiagnosticsContext &context, const QByteArray &address, const QByteArray &read,
                               qint16 timeoutMs)
{
    switch (CheckChosenLink(context)) {
    case LinkCheck::ModemNotConnected:
        appendLine(context, "Modem not connected");
        return std::nullopt;
    case LinkCheck::NoTcpipConnection:
        appendLine(context, "No TCPIP connection");
        return std::nullopt;
    case LinkCheck::Ready:
        break;
    }
    QByteArray packet = BuildPacketHeader(context.globals.gSignTypeCode, address) + read + EOT;
    LinkReply reply = context.link.chosen().sendReceive(packet, timeoutMs);
    if (context.globals.gComPortError) {
        appendLine(context, "Com Port error");
        return std::nullopt;
    }
    return reply;
}

// The record from its prefix to the end of the reply, when the reply holds EOT and the prefix
// and the record has the length of its kind.
std::optional<QByteArray> recordOf(const QByteArray &reply, QByteArrayView prefix, qsizetype length)
{
    const ReplyFrame frame = FrameOf(reply, prefix);
    if (!frame.framed() || frame.length != length)
        return std::nullopt;
    return reply.mid(frame.prefixAt - 1);
}

// A read that refines the model: its record, or nothing after the reply was reported;
// `runEnds` when the link was missing or the port did not open.
struct Refinement {
    bool runEnds = false;
    std::optional<QByteArray> record;
};

Refinement refine(DiagnosticsContext &context, const QByteArray &address, const QByteArray &read, QByteArrayView prefix,
                  qsizetype length)
{
    const std::optional<LinkReply> reply = query(context, address, read, 0);
    if (!reply)
        return {true, std::nullopt};
    if (reply->failed) {
        results(context).append(ResultLines::failure(reply->text));
        return {};
    }
    if (reply->text.isEmpty()) {
        appendLine(context, "No response from address " + address);
        return {};
    }
    if (std::optional<QByteArray> record = recordOf(reply->text, prefix, length))
        return {false, record};
    appendLine(context, "Unrecognizable response  from address " + address);
    appendLine(context, "Response: " + PrintableDump(reply->text));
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

void reportCanceled(DiagnosticsContext &context)
{
    appendLine(context, "Determine Sign Model Canceled");
    context.globals.gCancelFlag = false;
}

QByteArray reportOf(const Globals &g, const QByteArray &address, const QString &model, const QByteArray &suffix,
                    const QByteArray &firmware, const QByteArray &releaseDate)
{
    const QByteArray size = g.gSignRows != 0 && g.gSignColumns != 0
                                ? "Size: " + QByteArray::number(g.gSignColumns) + " columns by "
                                      + QByteArray::number(g.gSignRows) + " rows"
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

bool GetSize(DiagnosticsContext &context, const QByteArray &address)
{
    LinkReply reply;
    try {
        if (CheckChosenLink(context) != LinkCheck::Ready)
            return false;
        QByteArray packet = BuildPacketHeader(context.globals.gSignTypeCode, address) + "FU1" + EOT;
        reply = context.link.chosen().sendReceive(packet, 0);
        if (context.globals.gComPortError) {
            appendLine(context, "Com Port error");
            return false;
        }
        if (reply.text.isEmpty()) {
            results(context).append("No response from address " + address + " for size\r\n");
            return true;
        }
        if (const std::optional<QByteArray> record = recordOf(reply.text, "EU1", 17)) {
            context.globals.gSignColumns = platform::hexValue16(record->mid(3, 4));
            context.globals.gSignRows = platform::hexValue16(record->mid(7, 4));
            return true;
        }
        results(context).append("Unrecognizable response  from address " + address + " for size\r\nResponse: "
                         + PrintableDump(reply.text) + "\r\n");
        return true;
    } catch (const platform::RunTimeError &error) {
        ErrorReport report;
        report.site = {QStringLiteral("frmSelectAddresses"), QStringLiteral("GetSize")};
        report.whatFailed = "getting the size";
        report.takesReplyApart = true;
        report.reply = reply.text;
        report.address = address;
        ReportError(context, error, report, &results(context));
        return false;
    }
}

void DetermineSignModel(DiagnosticsContext &context)
{
    // Every end but accepted findings gives the type code back, an error included.
    const QByteArray keptTypeCode = context.globals.gSignTypeCode;
    bool accepted = false;
    const auto restoreTypeCode = qScopeGuard([&] {
        if (!accepted)
            context.globals.gSignTypeCode = keptTypeCode;
    });
    context.globals.gSignTypeCode = "Z";

    QByteArray address;
    QByteArray firmware;
    QByteArray releaseDate;
    QString model;
    bool found = false;
    for (const QByteArray &candidate : context.addressWalk(AddressSelection::Kind::Read)) {
        if (context.globals.gCancelFlag) {
            reportCanceled(context);
            return;
        }
        appendLine(context, "Trying address " + candidate);
        const std::optional<LinkReply> reply = query(context, candidate, "F\"", GeneralInfoTimeoutMs);
        if (!reply)
            return;
        const ReplyFrame frame = FrameOf(reply->text, "E\"");
        if (reply->failed || !frame.framed())
            continue;
        const qsizetype at = frame.prefixAt - 1;
        firmware = reply->text.mid(at + 2, 9);
        releaseDate = reply->text.mid(at + 11, 2) + '/' + reply->text.mid(at + 13, 2);
        model = LookUpSignModel(context.globals, firmware);
        address = candidate;
        found = true;
        break;
    }
    if (!found) {
        context.prompter.message(
            QStringLiteral("The software was unable to find settings for any of the addresses selected."),
            Prompter::Buttons::Ok, Prompter::Icon::Information, QStringLiteral("Diagnostics"));
        appendLine(context, "Determine Sign Model unable to find a sign");
        return;
    }
    if (context.globals.gCancelFlag) {
        reportCanceled(context);
        return;
    }

    QByteArray suffix;
    if (model == Elderline) {
        // DIP switch bank 3, position 3: 16-row driver boards when set, 8-row when clear.
        const Refinement dipSwitches = refine(context, address, "FU6", "EU6", 21);
        if (dipSwitches.runEnds)
            return;
        if (dipSwitches.record)
            suffix = (platform::hexValue(dipSwitches.record->mid(7, 2)) & 8) ? " (7100/7300)" : " (8100)";
    }
    if (model == Tintara || model == Wexmoor) {
        const Refinement serialNumber = refine(context, address, "FA", "EA", 28);
        if (serialNumber.runEnds)
            return;
        if (serialNumber.record) {
            const QByteArray start = serialNumber.record->mid(2, 2);
            for (const SerialNumberModel &known : SerialNumberModels) {
                if (start == known.start) {
                    model = known.model;
                    suffix = known.suffix;
                    context.globals.gSignTypeLetter = "v";
                    break;
                }
            }
        }
    }
    if (isOutdoor(model) && !GetSize(context, address))
        return;

    results(context).append(reportOf(context.globals, address, model, suffix, firmware, releaseDate));
    if (const std::optional<SignSize> fixed = FixedSignSize(model, SignModelTable::shipped())) {
        context.globals.gSignColumns = fixed->columns;
        context.globals.gSignRows = fixed->rows;
    }

    if (context.prompter.message(
            QStringLiteral("Would you like the software to default to these settings where applicable?"),
            Prompter::Buttons::YesNo, Prompter::Icon::None, QStringLiteral("Diagnostics"))
        != Prompter::Answer::Yes) {
        settings::Write(context.settings, section::AppSettings, key::SignModel, QString());
        return;
    }
    accepted = true;
    context.globals.gSignModel = model;
    settings::Write(context.settings, section::AppSettings, key::SignModel, model);
    context.globals.gSignTypeCode = context.globals.gSignTypeLetter;
    settings::Write(context.settings, section::AppSettings, key::SignTypeCode,
                    platform::Cp1252::toUnicode(context.globals.gSignTypeCode));
    settings::Write(context.settings, section::AppSettings, key::LampTestSignType, LampTestSignTypeFor(model, suffix));
    if (context.globals.gSignColumns != 0 && context.globals.gSignRows != 0) {
        settings::Write(context.settings, section::AppSettings, key::LampTestColumns,
                        QString::number(context.globals.gSignColumns));
        settings::Write(context.settings, section::AppSettings, key::LampTestRows,
                        QString::number(context.globals.gSignRows));
    }
}

} // namespace diagnostics
