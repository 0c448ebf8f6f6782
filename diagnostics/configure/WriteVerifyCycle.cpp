#include "diagnostics/configure/WriteVerifyCycle.h"

#include "diagnostics/configure/ConfigureLink.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Clock.h"
#include "platform/RunTimeError.h"

namespace diagnostics {

ReplyVerdict JudgeReply(const QByteArray &reply, bool failed, const QByteArray &prefix, qsizetype length,
                        qsizetype &prefixAt)
{
    prefixAt = reply.indexOf(prefix);
    if (reply.isEmpty() && !failed)
        return ReplyVerdict::Empty;
    if (failed || reply.contains("error"))
        return ReplyVerdict::Failure;
    if (prefixAt >= 0 && reply.contains('\x04') && reply.size() - prefixAt == length)
        return ReplyVerdict::Valid;
    return ReplyVerdict::Unrecognizable;
}

namespace {

void standardVerdict(ConfigureRun &run, const WriteVerifySettings &settings, const QByteArray &address,
                     const QByteArray &reply, bool failed)
{
    qsizetype prefixAt = -1;
    switch (JudgeReply(reply, failed, settings.replyPrefix, settings.replyLength, prefixAt)) {
    case ReplyVerdict::Empty:
        AppendStatusLine(run.status(), "No response from address " + address);
        return;
    case ReplyVerdict::Failure:
        AppendStatusLine(run.status(), reply);
        return;
    case ReplyVerdict::Valid:
        AppendResponse(run.status(), address, settings.report(settings, reply.mid(prefixAt)));
        return;
    case ReplyVerdict::Unrecognizable:
        if (settings.reportOtherLength && prefixAt >= 0 && reply.contains('\x04')
            && (settings.otherReplyLength == 0 || reply.size() - prefixAt == settings.otherReplyLength))
            AppendResponse(run.status(), address, settings.reportOtherLength(settings, reply.mid(prefixAt)));
        else
            AppendUnrecognizable(run.status(), address, reply);
        return;
    }
}

// True when a Stop was found: the flag is cleared and the cancel text ends the command.
bool stopped(ConfigureRun &run, const QByteArray &cancelText)
{
    if (!run.context.globals.gCancelFlag)
        return false;
    run.context.globals.gCancelFlag = false;
    AppendStatusLine(run.status(), cancelText);
    return true;
}

QByteArray writeFrame(ConfigureRun &run, const WriteVerifySettings &settings, const QByteArray &address)
{
    if (settings.writeCommand)
        return BuildPacketHeader(run.context.globals.gSignTypeCode, address) + settings.writeCommand(address) + '\x04';
    return ConfigureFrame(run, address, 'E', settings.writeLabel, settings.writeData);
}

void cycle(ConfigureRun &run, WriteVerifySettings &settings)
{
    if (settings.prepare && !settings.prepare(settings))
        return;
    WriteStatusHeading(run.status(), settings.title);

    const bool allAddresses = run.context.addresses.allAddresses;
    if (allAddresses && !settings.allAddressesOneByOne) {
        if (settings.stopBeforeBroadcast && run.context.globals.gCancelFlag)
            return;
        if (!WriteOnChosenLink(run, writeFrame(run, settings, "00")))
            return;
        AppendStatusLine(run.status(), settings.broadcastLine);
        if (!settings.broadcastNote.isEmpty())
            AppendStatusLine(run.status(), settings.broadcastNote);
    } else {
        const QByteArray &afterPause =
            settings.cancelTextAfterPause.isEmpty() ? settings.cancelText : settings.cancelTextAfterPause;
        // With All Addresses the walk of a read: "01" .. "FF".
        const QList<QByteArray> addresses =
            run.context.addressWalk(allAddresses ? AddressSelection::Kind::Read : AddressSelection::Kind::Command);
        const qint16 limit = allAddresses ? qint16(addresses.size()) : run.context.globals.gNumberOfAdrs;
        for (qint16 counter = 1; counter <= limit; ++counter) {
            if (stopped(run, settings.cancelText))
                return;
            if (counter > addresses.size())
                throw platform::RunTimeError(platform::RunTimeError::InvalidArgument);
            const QByteArray &address = addresses[counter - 1];
            run.address = address;
            if (!WriteOnChosenLink(run, writeFrame(run, settings, address)))
                return;
            AppendStatusLine(run.status(), settings.addressLineHead + address + settings.addressLineTail);
            if (!settings.readBack)
                continue;
            if (settings.waitAfterWrite)
                settings.waitAfterWrite(run);
            else
                run.context.clock.sleep(settings.pauseMs);
            if (settings.stopAfterPause && stopped(run, afterPause))
                return;
            const std::optional<ConfigureReply> reply =
                ReadOnChosenLink(run, ConfigureFrame(run, address, 'F', settings.readLabel));
            if (!reply)
                return;
            run.reply = reply->text;
            if (settings.judge)
                settings.judge(run, address, reply->text, reply->failed);
            else
                standardVerdict(run, settings, address, reply->text, reply->failed);
        }
    }
    if (settings.afterWrites)
        settings.afterWrites(run);
    AppendStatusLine(run.status(), settings.closingLine);
}

} // namespace

void RunWriteVerifyCycle(ConfigureRun &run, WriteVerifySettings settings)
{
    GuardedCommand(run, settings.routine, settings.errorPhrase, [&] { cycle(run, settings); });
}

} // namespace diagnostics
