#include "diagnostics/read/RunFileTimeRead.h"

#include "diagnostics/read/RegisterRow.h"

#include "diagnostics/link/FunctionsDecoders.h"

#include "protocol/SpecialFunctionLabel.h"

namespace diagnostics {

namespace {

namespace label = protocol::SpecialFunctionLabel;

// "E:", ETX, four checksum characters and EOT.
constexpr qsizetype kEmptyTableLength = 8;

} // namespace

QByteArray DecodeRunFileTimeReply(const QByteArray &reply)
{
    const ReplyCut cut = RegisterReplyCut(reply, label::RunTimeTable);
    if (cut.length() == kEmptyTableLength)
        return "Run File Times: NONE\r\n";
    // The table's data runs from after "E:" to the end, ETX, checksum and EOT included.
    return "Run File Times: " + DecodeRunTimeTable(cut.at(3, cut.length())) + "\r\n";
}

const ReadRow &RunFileTimeRow()
{
    static const ReadRow row{
        .heading = "Read Run File Time",
        .command = QByteArray("F") + label::RunTimeTable + '0',
        // No length is refused: the empty table's one length decides how the reply is shown.
        .reply = {.prefix = QByteArray("E") + label::RunTimeTable,
                  .acceptance = ReplyAcceptance::AtLeast,
                  .lengths = {1}},
        .decoder = DecodeRunFileTimeReply,
        .routineName = QStringLiteral("RunFileTime"),
        .commandName = "Run File Time",
    };
    return row;
}

} // namespace diagnostics
