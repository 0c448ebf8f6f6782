#include "tallyhub/engine/CompressedTransfer.h"

#include "tallyhub/engine/AckScan.h"
#include "tallyhub/engine/CompressedFrames.h"
#include "tallyhub/engine/SignChannel.h"
#include "tallyhub/engine/SignChecks.h"
#include "tallyhub/queue/JobEntry.h"
#include "tallyhub/queue/JobFolder.h"
#include "tallyhub/queue/TallyhubOptions.h"

#include "platform/Prompter.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>

namespace tallyhub {

namespace {

const QString BroadcastRefusal = QStringLiteral(
    "Broadcast address 00 is not allowed when having data compressing and acknowledging.  Please go back to "
    "Venuebook and change the address to 01,02, ....");
const QByteArray BroadcastGroup = QByteArrayLiteral("Z00");
constexpr quint8 AckStatus = 0x40;
constexpr int TcpReplyRoom = 256;
constexpr int SerialMsPerByte = 300;
// Room for the longest answer, so that a serial read can complete one that was cut off.
constexpr int SerialReplyRoom = LongestAnswer + 1;
constexpr int AllAnswered = 1000;

QString title()
{
    return QString::fromLatin1(TallyhubOptions::Application);
}

// The engine's device order: TCP/IP, USB, then a port code above 255 is a printer port.
bool isPrinterPort(const JobEntry &entry)
{
    return entry.tcpip == 0 && entry.usb == 0 && entry.portCode > 255;
}

// Whether the file can be read, a regular file of at most `cap` bytes; its size in `size`.
bool isReadable(const QString &path, qint64 cap, qint64 *size = nullptr)
{
    const std::optional<QByteArray> bytes = JobFolder::readFile(path, cap);
    if (bytes && size)
        *size = bytes->size();
    return bytes.has_value();
}

// The whole file deflated into "<path>co"; on any failure no such file is left.
void writeDeflated(const QString &path, qint64 fileSize)
{
    const QString target = compressedPathOf(path);
    // A file that grew since it was queued is larger than its size: it is refused.
    const std::optional<QByteArray> bytes = JobFolder::readFile(path, fileSize);
    if (bytes && bytes->size() == fileSize) {
        if (const std::optional<QByteArray> packed = deflated(*bytes)) {
            if (platform::WholeFile::write(target, *packed).isEmpty())
                return;
        }
    }
    QFile::remove(target);
}

} // namespace

CompressedTransfer::CompressedTransfer(platform::Prompter &prompter, SignChecks &checks)
    : m_prompter(prompter), m_checks(checks)
{
}

void CompressedTransfer::startJob()
{
    m_startFrameSent = false;
}

CompressedTransfer::Preparation CompressedTransfer::prepareFile(const JobEntry &entry, const QString &path,
                                                                const QByteArray &jobHeader, bool acknowledge)
{
    m_jobHeader = jobHeader;
    m_path = path;
    // Nothing comes back from a printer port, so it is sent as with acknowledgement off.
    m_acknowledge = acknowledge && entry.usb == 0 && !isPrinterPort(entry);
    m_compressThisFile = false;
    m_fallbackOpen = false;
    m_fallbackSent = false;
    m_ackSeen = false;
    m_repeat = false;
    m_answersAwaited = false;
    m_state = FirstRound;
    m_pending = HeaderGroups::of(jobHeader);
    m_expected = int(m_pending.groups.size());

    if (m_acknowledge && m_pending.groups.contains(BroadcastGroup)) {
        m_prompter.message(BroadcastRefusal, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation,
                           title());
        return Preparation::BroadcastRefused;
    }
    if (isCompressible(entry.fileName, entry.fileSize))
        writeDeflated(path, entry.fileSize);
    return Preparation::Go;
}

QString CompressedTransfer::fileToSend(const QString &path)
{
    const QString packed = compressedPathOf(path);
    qint64 size = 0;
    m_compressThisFile = isReadable(packed, CompressLimit, &size) && size > 0;
    if (!m_compressThisFile)
        return path;
    m_compressedLength = size;
    return packed;
}

bool CompressedTransfer::beginPacket(SignChannel &channel)
{
    if (m_repeat) {
        m_repeat = false;
    } else {
        if (m_compressThisFile && !m_startFrameSent) {
            channel.writeBytes(compressionStartFrame(m_jobHeader));
            m_startFrameSent = true;
        }
        m_pending = HeaderGroups::of(m_jobHeader);
        m_fallbackOpen = false;
        m_fallbackSent = false;
        m_ackSeen = false;
        m_state = FirstRound;
    }
    if (!m_compressThisFile)
        return false;
    if (m_fallbackOpen) {
        m_compressThisFile = false;
        m_fallbackSent = true;
        ++m_state;
        return false;
    }
    channel.writeBytes(compressedPacketHeader(m_pending.header(), m_acknowledge, m_compressedLength));
    channel.setStatusText(QStringLiteral("Sending compressed data"));
    return true;
}

bool CompressedTransfer::listensForAnswers(SignChannel &channel) const
{
    SignLink &link = channel.link();
    return m_acknowledge && link.hasReturnChannel() && link.kind() != SignLink::Kind::Usb;
}

CompressedTransfer::AfterData CompressedTransfer::afterData(SignChannel &channel, const JobEntry &entry,
                                                            int replyTimeoutSeconds)
{
    channel.writeBytes(compressedEndMark(m_jobHeader));
    m_acks = 0;
    m_naks = 0;
    m_attempts = 0;
    const int polls = replyTimeoutSeconds * 10 / 3;
    m_answersAwaited = listensForAnswers(channel);
    if (!m_answersAwaited) {
        m_acks = m_expected;
        m_state = Done;
    } else if (channel.link().kind() == SignLink::Kind::Tcpip) {
        waitOverTcp(channel, entry, polls);
    } else {
        waitOverSerial(channel, entry, polls);
    }
    return decide(channel, entry);
}

void CompressedTransfer::waitOverTcp(SignChannel &channel, const JobEntry &entry, int polls)
{
    m_state = Done;
    m_buffer.clear();
    do {
        ++m_attempts;
        const SignLink::Reply reply = channel.readReply(TcpReplyRoom);
        // A NAK whose status byte is not "@" meets none of the reply end rules, so its read
        // ends at the time-out: what it got is still looked at before the wait ends.
        m_buffer += reply.bytes;
        if (!m_buffer.isEmpty())
            scanBuffer(entry);
        if (!reply.ended)
            m_attempts += polls;
        if (m_acks >= m_expected && m_naks == 0) {
            m_attempts = AllAnswered;
            break;
        }
        if (m_acks + m_naks >= m_expected && m_naks > 0)
            break;
    } while (m_attempts < polls);
}

void CompressedTransfer::waitOverSerial(SignChannel &channel, const JobEntry &entry, int polls)
{
    m_buffer.clear();
    for (;;) {
        m_buffer += channel.link().readTimed(SerialReplyRoom - int(m_buffer.size()), SerialMsPerByte);
        ++m_attempts;
        scanBuffer(entry);
        if (m_acks >= m_expected && m_naks == 0) {
            m_attempts = AllAnswered;
            m_state = Done;
            return;
        }
        const bool answeredWithNaks = m_acks + m_naks >= m_expected && m_naks > 0;
        if (answeredWithNaks || m_attempts >= polls) {
            if (m_state != Done)
                ++m_state;
            return;
        }
    }
}

void CompressedTransfer::scanBuffer(const JobEntry &entry)
{
    const AckScan scan = scanAnswers(m_buffer);
    for (const SignAnswer &answer : scan.answers) {
        if (answer.kind == SignAnswer::Kind::Ack) {
            m_ackSeen = true;
            // A sign that acknowledges again is no longer pending and is not counted twice.
            if (m_pending.remove(answer.address)) {
                ++m_acks;
                m_checks.reportErrorStatus(entry, answer.address, AckStatus);
            }
        } else if (m_pending.contains(answer.address)) {
            ++m_naks;
            m_checks.reportErrorStatus(entry, answer.address, answer.status);
        }
    }
    // Only the reply that was cut off waits for the rest of its bytes: the answers before it
    // have been counted and must not be counted again.
    m_buffer = scan.isCut() ? m_buffer.sliced(scan.cutAt) : QByteArray();
}

CompressedTransfer::AfterData CompressedTransfer::decide(SignChannel &channel, const JobEntry &entry)
{
    const bool anyAnswer = m_acks > 0 || m_naks > 0;
    if (m_answersAwaited && !anyAnswer && m_expected > 0)
        return giveUp();

    if (m_state < GiveUp) {
        const QString packed = compressedPathOf(m_path);
        qint64 size = 0;
        if (isReadable(packed, CompressLimit, &size)) {
            m_compressedLength = size;
            m_expected = int(m_pending.groups.size());
            m_repeat = true;
            return {Next::SendAgain, packed};
        }
        channel.setStatusText(QStringLiteral("Cannot Open ") + QDir::toNativeSeparators(packed));
        if (!isReadable(m_path, JobFolder::JobFileLimit))
            return giveUp();
        return fallBack(channel, entry);
    }

    if (m_state == Done) {
        channel.setStatusText(QStringLiteral("Complete downloading ") + entry.fileName + QLatin1String("co"));
        return {};
    }

    // Some signs answered but not all acknowledged: they get the file itself.
    m_jobFailed = true;
    if (!isReadable(m_path, JobFolder::JobFileLimit))
        return giveUp();
    channel.setStatusText(QStringLiteral("Sending ... "));
    m_state = SecondRound;
    m_ackSeen = false;
    m_expected = int(HeaderGroups::of(m_jobHeader).groups.size());
    return fallBack(channel, entry);
}

CompressedTransfer::AfterData CompressedTransfer::fallBack(SignChannel &channel, const JobEntry &entry)
{
    // The signs still pending take the file as any file: their errors cleared before it and
    // read after it when the job checks them.
    if (checksSigns(entry))
        m_checks.clearSignErrorsOf(m_pending.groups, protocol::formOf(m_jobHeader), channel);
    m_fallbackOpen = true;
    m_repeat = true;
    return {Next::SendAgain, m_path};
}

bool CompressedTransfer::checksSigns(const JobEntry &entry)
{
    return entry.errorCheck != 0 && entry.wireless == 0;
}

CompressedTransfer::AfterData CompressedTransfer::giveUp()
{
    m_state = GiveUp;
    m_jobFailed = true;
    m_ackSeen = true;
    return {};
}

CompressedTransfer::Ending CompressedTransfer::finish(const JobEntry &entry, const QString &path,
                                                      bool terminateRequested, SignChannel &channel, bool logEnabled)
{
    bool delivered = false;
    if (m_fallbackSent) {
        // Not every sign took the deflated packet. The file itself is delivered when their
        // check finds nothing; without a check nothing says so, and the file stays for them.
        if (checksSigns(entry))
            delivered = !m_checks.checkSignErrors(entry, m_jobHeader, logEnabled, channel);
        else
            m_checks.logFileStatus(entry, SignChecks::NotChecked, logEnabled);
    } else {
        if (!m_ackSeen)
            m_checks.reportErrorStatus(entry, "00", AckStatus);
        // A file that went out as it is counts as sent, as every file does without a check; a
        // deflated one only when every sign of its header acknowledged it.
        delivered = !m_compressThisFile || (m_state == Done && (!m_answersAwaited || m_pending.groups.isEmpty()));
    }
    if (terminateRequested || !delivered)
        return Ending::Kept;
    Ending ending = Ending::Deleted;
    if (!QFile::remove(path)) {
        // Logged, as nobody may be there to answer a message while jobs are sent.
        m_checks.logFileStatus(entry, QFile::encodeName(QStringLiteral("Cannot Delete ") + QDir::toNativeSeparators(path)),
                               true);
        ending = Ending::Kept;
    }
    if (!isTableOrSequence(entry.fileName))
        QFile::remove(compressedPathOf(path));
    return ending;
}

} // namespace tallyhub
