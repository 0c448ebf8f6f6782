#include "diagnostics/read/ColorReads.h"

#include "diagnostics/read/ReadReportCycle.h"
#include "diagnostics/read/RegisterRow.h"

#include "diagnostics/link/FunctionsDecoders.h"
#include "diagnostics/link/ResultsBox.h"

#include "protocol/SpecialFunctionLabel.h"

namespace diagnostics {

namespace {

namespace label = protocol::SpecialFunctionLabel;

// "ECX", ETX, four checksum characters and EOT: no custom table is stored.
constexpr qsizetype kNoCustomTableLength = 9;
// Nine values of nine characters joined by commas.
constexpr qsizetype kCustomTableDataLength = 9 * 9 + 8;

} // namespace

QByteArray DecodeColorCorrectionReply(const QByteArray &reply)
{
    const ReplyCut cut = RegisterReplyCut(reply, label::ColorCorrection);
    return "Color Correction: " + DecodeColorCorrection(cut.at(3, 1)) + "\r\n";
}

QByteArray DecodeColorTableReply(const QByteArray &reply)
{
    const ReplyCut cut = RegisterReplyCut(reply, label::ColorTable);
    return "Color Table: " + DecodeColorTable(cut.at(4, 1)) + "\r\n";
}

QByteArray DecodeCustomColorTableReply(const QByteArray &reply)
{
    const ReplyCut cut = RegisterReplyCut(reply, label::CustomColorTable);
    if (cut.length() == kNoCustomTableLength)
        return "No Custom Color Table\r\n";
    return "Custom Color Table: \r\n" + DecodeColorMatrix(cut.at(4, cut.length())) + "\r\n";
}

const ReadRow &ColorCorrectionRow()
{
    static const ReadRow row = RegisterRow("Read Color Correction", label::ColorCorrection, 1,
                                           DecodeColorCorrectionReply, "ColorCorrection", "Color Correction");
    return row;
}

const ReadRow &ColorTableRow()
{
    static const ReadRow row =
        RegisterRow("Read Color Table", label::ColorTable, 1, DecodeColorTableReply, "ColorTable", "Color Table");
    return row;
}

const ReadRow &CustomColorTableRow()
{
    static const ReadRow row = [] {
        ReadRow custom = RegisterRow("Read Custom Color Table", label::CustomColorTable, kCustomTableDataLength,
                                     DecodeCustomColorTableReply, "CustomColorTable", "Custom Color Table");
        custom.reply.lengths.prepend(kNoCustomTableLength);
        // The response line comes first: values that cannot be told apart fail below it.
        custom.addressStep = [](ReadReportCycle &cycle, const QByteArray &address) {
            const std::optional<QByteArray> reply = cycle.acceptedReply(address);
            if (!reply)
                return;
            cycle.results().append(cycle.responseLine(address));
            cycle.results().append(DecodeCustomColorTableReply(*reply));
        };
        return custom;
    }();
    return row;
}

} // namespace diagnostics
