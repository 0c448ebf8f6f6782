#include "tallyhub/engine/SignStatusChecks.h"

#include "tallyhub/engine/HeaderGroups.h"
#include "tallyhub/engine/RunTimeShift.h"
#include "tallyhub/engine/SignChannel.h"
#include "tallyhub/engine/SignFrames.h"
#include "tallyhub/engine/SignStatusText.h"
#include "tallyhub/log/LogTexts.h"
#include "tallyhub/log/TransmissionLog.h"
#include "tallyhub/queue/TallyhubOptions.h"

#include "platform/Clock.h"

#include <QFile>

#include <utility>

namespace tallyhub {

namespace {

// The two address characters of a group ("01" of "Z01").
QByteArrayView addressOf(const QByteArray &group)
{
    return QByteArrayView(group).sliced(1);
}

} // namespace

SignStatusChecks::SignStatusChecks(platform::Clock &clock, platform::Prompter &prompter, TransmissionLog &log,
                                   const platform::SettingsStore &settings)
    : m_clock(clock), m_prompter(prompter), m_log(log), m_settings(settings)
{
}

void SignStatusChecks::shiftRunTimes(const JobEntry &entry, const QString &jobFolder)
{
    RunTimeShift::rewrite(jobFolder, m_clock.now(), SignFrames::hourOffsetOf(entry.hourOffset), m_prompter);
}

void SignStatusChecks::clearSignErrors(const JobEntry &, QByteArrayView file, SignChannel &channel)
{
    // Only this file's signs: the groups of a file whose check never came are not carried over.
    const HeaderGroups header = HeaderGroups::of(file.first(std::min<qsizetype>(file.size(), HeaderReadLength)));
    clearSignErrorsOf(header.groups, header.form, channel);
}

void SignStatusChecks::clearSignErrorsOf(const QList<QByteArray> &groups, protocol::PacketForm form,
                                         SignChannel &channel)
{
    channel.setStatusText(QString::fromLatin1(Clearing));
    m_groups = groups;
    for (const QByteArray &group : groups)
        channel.writeFrame(SignFrames::clearErrors(group, form));
}

bool SignStatusChecks::checkSignErrors(const JobEntry &entry, const QByteArray &jobHeader, bool logEnabled,
                                       SignChannel &channel)
{
    const QList<QByteArray> groups = std::exchange(m_groups, {});
    QByteArray problems;
    if (entry.errorCheck != 0 && entry.wireless == 0) {
        if (!channel.link().hasReturnChannel()) {
            // Nothing comes back from a printer port: the file is not held for its signs' sake.
            logFileStatus(entry, SignChecks::NotChecked, logEnabled);
            return false;
        }
        channel.pause(PauseBeforeCheckMs);
        channel.setStatusText(QString::fromLatin1(Checking));
        const protocol::PacketForm form = protocol::formOf(jobHeader);
        for (const QByteArray &group : groups) {
            channel.writeFrame(SignFrames::readErrorStatus(group, form));
            const SignLink::Reply reply = channel.readReply(ReplyRoom);
            problems += SignStatusText::problemsOfReply(addressOf(group), reply.bytes, form);
        }
    } else if (channel.link().kind() == SignLink::Kind::Tcpip && channel.socketError() != 0) {
        problems = SignStatusText::socketError(channel.socketError());
        channel.clearSocketError();
    }
    const bool found = !problems.isEmpty();
    logFileStatus(entry, found ? problems : QByteArray(SignStatusText::Ok), logEnabled);
    return found;
}

void SignStatusChecks::reportErrorStatus(const JobEntry &entry, QByteArrayView address, quint8 status)
{
    logFileStatus(entry, SignStatusText::ofStatus(address, status), true);
}

void SignStatusChecks::sendClockFrames(const JobEntry &entry, const QByteArray &jobHeader, SignChannel &channel)
{
    const bool twentyFourHour = TallyhubOptions::load(m_settings).clock24Hour != 0;
    channel.writeFrame(SignFrames::clockPacket(jobHeader, twentyFourHour, SignFrames::hourOffsetOf(entry.hourOffset),
                                               m_clock.now()));
}

void SignStatusChecks::logFileStatus(const JobEntry &entry, QByteArrayView statusText, bool logSwitch)
{
    m_log.WriteLogText(LogTexts::fileStatus(QFile::encodeName(entry.fileName), entry.fileSize, statusText),
                       logSwitch);
}

} // namespace tallyhub
