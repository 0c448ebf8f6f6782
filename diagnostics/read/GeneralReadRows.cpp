#include "diagnostics/read/GeneralReadRows.h"

#include "diagnostics/read/CounterRead.h"
#include "diagnostics/read/FileTableRead.h"
#include "diagnostics/read/GeneralInfoRead.h"
#include "diagnostics/read/ReadReportCycle.h"
#include "diagnostics/read/SnapreelRead.h"

#include "diagnostics/actions/AddressSelection.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"

namespace diagnostics {

const ReadRow &GeneralInfoRow()
{
    static const ReadRow row{
        .heading = kGeneralInfoHeading,
        .command = kGeneralInfoCommand,
        .reply = {.prefix = kGeneralInfoPrefix, .lengths = {kGeneralInfoShortLength, kGeneralInfoLongLength}},
        .decoder = DecodeGeneralInfo,
        .routineName = QString::fromLatin1(kGeneralInfoRoutineName),
        .commandName = kGeneralInfoCommandName,
        .undecodedRoutineName = QString::fromLatin1(kGeneralInfoUndecodedRoutineName),
    };
    return row;
}

const ReadRow &CounterSetupRow()
{
    static const ReadRow row{
        .heading = kCounterHeading,
        .command = kCounterCommand,
        .reply = {.prefix = kCounterPrefix, .lengths = {kCounterReplyLength}},
        .decoder = DecodeCounterSetup,
        .routineName = QString::fromLatin1(kCounterRoutineName),
        .commandName = kCounterCommandName,
    };
    return row;
}

const ReadRow &DetailedConfigRow()
{
    static const ReadRow row{
        .heading = kFileTableHeading,
        .command = kFileTableCommand,
        .reply = {.prefix = kFileTablePrefix, .acceptance = ReplyAcceptance::AtLeast, .lengths = {1}},
        .decoder =
            [](const QByteArray &reply) {
                return DecodeFileTable(reply, addressSelection().allAddresses ? FileTableColumns::AllAddresses
                                                                              : FileTableColumns::SelectedAddresses);
            },
        .routineName = QString::fromLatin1(kFileTableRoutineName),
        .commandName = kFileTableCommandName,
    };
    return row;
}

const ReadRow &SnapreelRow()
{
    static const ReadRow row{
        .heading = kSnapreelHeading,
        .command = kSnapreelCommand,
        .reply = {.prefix = kSnapreelPrefix, .acceptance = ReplyAcceptance::Any},
        .decoder = DecodeSnapreel,
        .routineName = QString::fromLatin1(kSnapreelRoutineName),
        .commandName = kSnapreelCommandName,
        .addressStep =
            [](ReadReportCycle &cycle, const QByteArray &address) {
                QByteArray reply;
                qsizetype prefixAt = 0;
                const ReadRow &self = cycle.row();
                if (cycle.exchange(address, self.command, self.reply, reply, prefixAt) != ReadOutcome::Accepted)
                    return;
                switch (ClassifySnapreelReply(reply)) {
                case SnapreelReply::Unrecognizable:
                    cycle.results().append(ResultLines::unrecognizable(address, reply));
                    return;
                case SnapreelReply::NotRecognizableFormat:
                    cycle.results().append(SnapreelNotRecognizedLines(address, reply));
                    return;
                case SnapreelReply::EmptyList:
                case SnapreelReply::Table:
                    cycle.results().append(cycle.responseLine(address) + DecodeSnapreel(reply));
                    return;
                }
            },
    };
    return row;
}

} // namespace diagnostics
