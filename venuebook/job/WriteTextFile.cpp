#include "venuebook/job/WriteTextFile.h"

#include "venuebook/job/JobFile.h"
#include "venuebook/job/TextControlCodes.h"
#include "venuebook/job/TextFileBookkeeping.h"
#include "venuebook/job/TextFileName.h"

#include "platform/Cp1252.h"
#include "protocol/CommandCode.h"
#include "protocol/SignPacket.h"

#include <algorithm>

namespace venuebook::job {

namespace {

constexpr quint8 ParagraphMark = 0xB6;
constexpr int LabelLimit = 0x80;

// A pager on a modem takes its text files addressed to "z" above level 1.
QByteArray textFileAddressField(const JobState &job)
{
    QByteArray field = job.addressField;
    if (job.wirelessDevice && job.modemDevice && job.level != 1)
        field.replace('Z', 'z');
    return field;
}

// The first zero byte ends the text.
qsizetype textEnd(const QByteArray &text)
{
    const qsizetype zero = text.indexOf('\0');
    return zero < 0 ? text.size() : zero;
}

void refuse(JobState &job, const QString &text)
{
    job.writeFailed = true;
    if (job.host)
        job.host->warn(text);
}

} // namespace

std::optional<char> textFileLabel(const JobState &job, int sortKey)
{
    // "0", "?" and "A" are stepped over, and "1" to "5" are the counter targets' when the site
    // has a counter file.
    // A sum past one byte would wrap to a control character: it has passed 0x80 on the way.
    const qint64 sum = qint64(job.textLabelBase) + sortKey;
    if (sum > 0xFF)
        return std::nullopt;
    int label = int(sum & 0xFF);
    if (label >= '0')
        ++label;
    if (job.counterFilePresent && label >= '1')
        label += 5;
    if (label >= '?')
        ++label;
    if (label >= 'A')
        ++label;
    if (label >= LabelLimit)
        return std::nullopt;
    return char(label);
}

QByteArray textFilePacket(JobState &job, char label)
{
    protocol::SignPacket out(job.form);
    out.address(textFileAddressField(job)).command(protocol::CommandCode::WriteTextFile);
    out.printableData(QByteArrayView(&label, 1));

    // Line ends of the message text are not sent: only New Line and New Page break lines. A
    // paragraph mark goes with the CR LF after it; neither skip runs past the end of the text.
    const qsizetype end = textEnd(job.textBuffer);
    qsizetype position = 0;
    while (position < end) {
        if (job.host) {
            job.host->pump();
            if (job.host->stopRequested())
                break;
        }
        const quint8 byte = quint8(job.textBuffer[position]);
        if (byte == ParagraphMark)
            position = std::min(position + 3, end);
        else if (byte == '\r')
            position = std::min(position + 2, end);
        else
            EmitTextCode(job, out, position);
    }
    out.endPacketWithChecksum();
    return out.bytes();
}

bool WriteTextFile(JobState &job, const suite::sitestore::MsgInfo &message)
{
    const QString messageName = platform::Cp1252::toUnicode(message.fileName);
    const std::optional<char> label = textFileLabel(job, message.sortKey);
    if (!label) {
        refuse(job, QStringLiteral("The message %1 is past the last text file label of the sign.").arg(messageName));
        return false;
    }
    const std::optional<QString> name = textFileName(message.fileName);
    if (!name) {
        refuse(job, QStringLiteral("The message file name \"%1\" gives no text file name.").arg(messageName));
        return false;
    }

    const QString fileName = uniqueTextFileName(job, *name);
    job.messageName = message.fileName;
    const QByteArray packet = textFilePacket(job, *label);
    const bool written = WriteJobFile(job, fileName, packet);
    if (written)
        recordTextFile(job, message, *label, packet.size());
    endMessageFillIns(job);
    return written;
}

} // namespace venuebook::job
