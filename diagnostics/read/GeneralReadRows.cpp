#include "diagnostics/read/GeneralReadRows.h"

#include "diagnostics/read/CounterRead.h"
#include "diagnostics/read/FileTableRead.h"
#include "diagnostics/read/GeneralInfoRead.h"
#include "diagnostics/read/ReadReportCycle.h"
#include "diagnostics/read/SnapreelRead.h"

#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/ResultsBox.h"

namespace diagnostics {

const ReadRow &GeneralInfoRow()
{
    static const ReadRow row{
        .heading = kGeneralInfoHeading,
        .command = kGeneralInfoCommand,
        // Prefix and EOT are tested before any length: a reply without the prefix is
        // unrecognizable, and the read goes on with the next address.
        .reply = {.prefix = kGeneralInfoPrefix,
                  .lengths = {kGeneralInfoShortLength, kGeneralInfoLongLength},
                  .missingPrefixIsUnrecognizable = true},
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
        // No length is tested; like the general information read, a reply without "E$" is
        // unrecognizable and the read goes on with the next address.
        .reply = {.prefix = kFileTablePrefix,
                  .acceptance = ReplyAcceptance::AtLeast,
                  .lengths = {1},
                  .missingPrefixIsUnrecognizable = true},
        .routineName = QString::fromLatin1(kFileTableRoutineName),
        .commandName = kFileTableCommandName,
        // The columns follow the choice of All Addresses.
        .addressStep =
            [](ReadReportCycle &cycle, const QByteArray &address) {
                const std::optional<QByteArray> reply = cycle.acceptedReply(address);
                if (!reply)
                    return;
                const FileTableColumns columns =
                    cycle.allAddresses() ? FileTableColumns::AllAddresses : FileTableColumns::SelectedAddresses;
                cycle.results().append(cycle.responseLine(address) + DecodeFileTable(*reply, columns));
            },
    };
    return row;
}

const ReadRow &SnapreelRow()
{
    static const ReadRow row{
        .heading = kSnapreelHeading,
        .command = kSnapreelCommand,
        // No single length; the cycle's own checks for the prefix and EOT, as for any read: a
        // reply without "E8" ends the read through the failure handler, one with "E8" but no
        // EOT is unrecognizable and the read goes on. The record test decides the rest.
        .reply = {.prefix = kSnapreelPrefix, .acceptance = ReplyAcceptance::AtLeast, .lengths = {1}},
        .decoder = DecodeSnapreel,
        .routineName = QString::fromLatin1(kSnapreelRoutineName),
        .commandName = kSnapreelCommandName,
        .addressStep =
            [](ReadReportCycle &cycle, const QByteArray &address) {
                const std::optional<QByteArray> accepted = cycle.acceptedReply(address);
                if (!accepted)
                    return;
                const QByteArray &reply = *accepted;
                switch (ClassifySnapreelReply(reply)) {
                case SnapreelReply::Unrecognizable: // the cycle has already sorted these out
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
