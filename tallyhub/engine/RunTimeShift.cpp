#include "tallyhub/engine/RunTimeShift.h"

#include "tallyhub/queue/TallyhubOptions.h"

#include "protocol/ControlBytes.h"
#include "protocol/PacketEscape.h"
#include "protocol/SignPacket.h"

#include "platform/Prompter.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace tallyhub {

namespace {

using protocol::PacketForm;

constexpr int SlotsPerDay = 144;
constexpr int SlotsPerHour = 6;
constexpr qsizetype EntryRestLength = 9;      // protection, size and the four run-time characters
constexpr qsizetype ProtectionAndSize = 5;
constexpr qsizetype ChecksumLength = 4;
constexpr char MemoryConfig[] = "E$";
constexpr char TextFileType = 'A';
constexpr char UpperHexDigits[] = "0123456789ABCDEF";

int wrapped(int slot)
{
    return ((slot % SlotsPerDay) + SlotsPerDay) % SlotsPerDay;
}

// The value of the hexadecimal digits (either case) the text begins with.
int hexValue(QByteArrayView text)
{
    int value = 0;
    for (const char c : text) {
        const int digit = protocol::hexDigitValue(c);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

QByteArray twoHexDigits(int value)
{
    const char digits[] = {UpperHexDigits[(value >> 4) & 0x0F], UpperHexDigits[value & 0x0F]};
    return QByteArray(digits, 2);
}

// What the rewritten characters add to the command's checksum.
int difference(QByteArrayView was, QByteArrayView now)
{
    return (uchar(now[0]) - uchar(was[0])) + (uchar(now[1]) - uchar(was[1]));
}

bool isStartNow(QByteArrayView start)
{
    return (start[0] == 'E' || start[0] == 'e') && start[1] == '0';
}

bool isStartNever(QByteArrayView start)
{
    return (start[0] == 'F' || start[0] == 'f') && (start[1] == 'E' || start[1] == 'e');
}

// All day, never and always stop as they are.
bool isFixedStop(QByteArrayView stop)
{
    const QByteArray upper = stop.toByteArray().toUpper();
    return upper == "FD" || upper == "FE" || upper == "FF";
}

// The four run-time characters of one text-file entry rewritten in place; gives the change
// of the checksum.
int shiftEntry(QByteArray &out, qsizetype at, int nowSlot)
{
    const QByteArray start = out.sliced(at, 2);
    const QByteArray stop = out.sliced(at + 2, 2);
    QByteArray newStart;
    int slot = -1;
    if (isStartNow(start)) {
        slot = nowSlot;
        newStart = twoHexDigits(slot);
    } else if (isStartNever(start)) {
        newStart = start;
    } else {
        newStart = "FF";
    }
    QByteArray newStop = stop;
    if (!isFixedStop(stop))
        newStop = twoHexDigits(wrapped(slot + hexValue(stop) + 1));
    out.replace(at, 2, newStart);
    out.replace(at + 2, 2, newStop);
    return difference(start, newStart) + difference(stop, newStop);
}

// Where the first command's code begins: after the start-of-text mark (STX in the raw form,
// "]" and the byte after it in the bracket form). Nothing for the hex form or without a mark.
std::optional<qsizetype> commandStart(QByteArrayView config, PacketForm form)
{
    if (form == PacketForm::HexEscape || config.isEmpty())
        return std::nullopt;
    const char mark = form == PacketForm::BracketEscape ? ']' : protocol::STX;
    const qsizetype at = config.indexOf(mark, 1);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + (form == PacketForm::BracketEscape ? 2 : 1);
    if (start > config.size())
        return std::nullopt;
    return start;
}

// A label in the bracket form may be one of the data escapes ("_5D" for "]").
qsizetype labelLength(QByteArrayView config, qsizetype at, PacketForm form)
{
    if (form == PacketForm::BracketEscape && config[at] == '_' && at + 2 < config.size()
        && protocol::hexDigitValue(config[at + 1]) >= 0 && protocol::hexDigitValue(config[at + 2]) >= 0)
        return 3;
    return 1;
}

enum class CommandEnd { WithChecksum, WithoutChecksum, Malformed };

// The end of the entries: ETX (the checksum follows) or EOT; in the bracket form their "]#"
// and "]$". Any other byte there is the next entry's label.
std::optional<CommandEnd> commandEndAt(QByteArrayView config, qsizetype at, PacketForm form)
{
    char c = config[at];
    if (form == PacketForm::BracketEscape) {
        if (c != ']')
            return std::nullopt;
        if (at + 1 >= config.size())
            return CommandEnd::Malformed;
        c = char(config[at + 1] - 0x20);
    }
    if (c == protocol::ETX)
        return CommandEnd::WithChecksum;
    if (c == protocol::EOT)
        return CommandEnd::WithoutChecksum;
    return form == PacketForm::BracketEscape ? std::optional(CommandEnd::Malformed) : std::nullopt;
}

bool allHexDigits(QByteArrayView text)
{
    for (const char c : text) {
        if (protocol::hexDigitValue(c) < 0)
            return false;
    }
    return true;
}

std::optional<QByteArray> shiftedMemoryConfig(QByteArrayView config, int nowSlot)
{
    const PacketForm form = protocol::formOf(config);
    const std::optional<qsizetype> codeAt = commandStart(config, form);
    if (!codeAt || *codeAt + 2 > config.size() || config.sliced(*codeAt, 2) != QByteArrayView(MemoryConfig))
        return std::nullopt;

    QByteArray out = config.toByteArray();
    int delta = 0;
    qsizetype at = *codeAt + 2;
    while (true) {
        if (at >= config.size())
            return std::nullopt;
        if (const std::optional<CommandEnd> end = commandEndAt(config, at, form)) {
            if (*end == CommandEnd::Malformed)
                return std::nullopt;
            if (*end == CommandEnd::WithoutChecksum)
                return out;
            at += form == PacketForm::BracketEscape ? 2 : 1;
            break;
        }
        at += labelLength(config, at, form);
        if (at + 1 + EntryRestLength > config.size())
            return std::nullopt;
        const char type = config[at++];
        if (type == TextFileType)
            delta += shiftEntry(out, at + ProtectionAndSize, nowSlot);
        at += EntryRestLength;
    }
    if (at + ChecksumLength > config.size() || !allHexDigits(config.sliced(at, ChecksumLength)))
        return std::nullopt;
    const int checksum = hexValue(config.sliced(at, ChecksumLength));
    out.replace(at, ChecksumLength, protocol::checksumDigits(quint16((checksum + delta) & 0xFFFF)));
    return out;
}

} // namespace

int RunTimeShift::startSlot(const QDateTime &now, int offsetHours)
{
    const QTime time = now.time();
    // The slot before the current one, or the current one once its minute's last digit is
    // past 5.
    const qint64 slot = (qint64(time.hour()) + offsetHours) * SlotsPerHour + time.minute() / 10 - 1
        + (time.minute() % 10 > 5 ? 1 : 0);
    return int(((slot % SlotsPerDay) + SlotsPerDay) % SlotsPerDay);
}

QByteArray RunTimeShift::shifted(QByteArrayView config, const QDateTime &now, int offsetHours)
{
    return shiftedMemoryConfig(config, startSlot(now, offsetHours)).value_or(config.toByteArray());
}

void RunTimeShift::rewrite(const QString &jobFolder, const QDateTime &now, int offsetHours,
                           platform::Prompter &prompter)
{
    const QDir folder(jobFolder);
    // Looked at, not opened: something else in its place (a FIFO) must not hold the sender.
    const QFileInfo runSequence(folder.filePath(QString::fromLatin1(RunSequenceFile)));
    if (!runSequence.isFile() || !runSequence.isReadable())
        return;

    const QString oldPath = folder.filePath(QString::fromLatin1(OldConfigFile));
    if (QFile::exists(oldPath))
        QFile::remove(oldPath);

    const QString path = folder.filePath(QString::fromLatin1(ConfigFile));
    QByteArray config;
    try {
        config = platform::RegularFile::read(path, platform::RegularFile::SizeLimit, platform::RegularFile::Links::Refuse);
    } catch (const platform::RunTimeError &) {
        return; // no table, or something else in its place
    }

    const QByteArray result = shifted(config, now, offsetHours);
    if (result == config)
        return;
    if (!platform::WholeFile::write(path, result).isEmpty()) {
        prompter.message(QString::fromLatin1(WriteFailed), platform::Prompter::Buttons::Ok,
                         platform::Prompter::Icon::Critical, QString::fromLatin1(TallyhubOptions::Application));
    }
}

} // namespace tallyhub
