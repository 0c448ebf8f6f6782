// The text-file translation of a message as the message reader leaves it: characters and code
// numbers from a message file, at any level and in either form. The packet must come out
// whole, with a checksum that counts every byte of its text command.
#include "fuzz/FuzzInput.h"
#include "fuzz/JobFuzzHost.h"

#include "venuebook/job/TextFileBookkeeping.h"
#include "venuebook/job/WriteTextFile.h"

#include "protocol/PacketEscape.h"
#include "protocol/SignPacket.h"

#include <numeric>

using fuzz::check;
using namespace venuebook::job;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    fuzz::JobFuzzHost host;
    JobState job;
    job.host = &host;

    const quint8 flags = input.byte();
    job.level = flags % 5;
    job.incandescent = flags & 0x08;
    job.form = flags & 0x10 ? protocol::PacketForm::BracketEscape : protocol::PacketForm::Raw;
    job.translate = flags & 0x20;
    job.wirelessDevice = flags & 0x40;
    job.modemDevice = flags & 0x80;
    const quint8 options = input.byte();
    const bool terminated = options & 0x01;
    const bool shortCodes = options & 0x02;
    if (options & 0x04)
        host.stopAfter = input.byte();
    const char label = char(input.byte());
    // The schedule comes from the site database, as any 32-bit numbers.
    suite::sitestore::MsgInfo message;
    for (qint32 *field : {&message.startTime, &message.stopTime, &message.startDay, &message.stopDay})
        *field = qint32(quint32(input.word()) << 16 | input.word());
    message.runDates = input.take(input.byte() % 32);
    job.addressField = "Z01,Z02";
    std::iota(job.translation.begin(), job.translation.end(), 0);
    for (quint8 &each : job.translation)
        each = quint8(each ^ (job.translate ? input.byte() : 0));
    for (int colour = input.byte() % 4; colour > 0; --colour)
        job.rgbList.append(quint32(input.word()) << 8 | input.byte());

    // Each position: its character and its code number, the top of the range standing for
    // the negative numbers a signed byte gives.
    const QByteArray rest = input.rest();
    for (qsizetype at = 0; at + 2 < rest.size(); at += 3) {
        job.textBuffer.append(rest[at]);
        const int word = quint8(rest[at + 1]) | quint8(rest[at + 2]) << 8;
        job.codeBuffer.append(word >= 0xFF00 ? word - 0x10000 : word);
    }
    if (terminated)
        job.textBuffer.append('\0');
    if (shortCodes)
        job.codeBuffer.resize(job.codeBuffer.size() / 2);

    const QByteArray packet = textFilePacket(job, label);
    check(job.rgbCursor <= job.rgbList.size());

    // Header, text, ETX, four digits, EOT; the digits count every raw byte from STX to ETX.
    const bool raw = job.form == protocol::PacketForm::Raw;
    const qsizetype trailer = raw ? 6 : 8;
    check(packet.startsWith(raw ? QByteArray("\x01") : QByteArray("]!")));
    check(packet.size() > trailer);
    check(packet.endsWith(raw ? QByteArray("\x04") : QByteArray("]$")));
    const qsizetype commandStart = packet.indexOf(raw ? QByteArray("\x02") : QByteArray("]\""));
    check(commandStart > 0);
    const qsizetype textStart = commandStart + (raw ? 1 : 2);
    const qsizetype digitsStart = packet.size() - 5 - (raw ? 0 : 1);
    const QByteArray command = protocol::decode(packet.mid(textStart, digitsStart - textStart),
                                                job.form);
    check(command.size() >= 3 && command.startsWith('A') && command.endsWith('\x03'));
    quint16 sum = 0x02;
    for (const char c : command)
        sum += quint8(c);
    check(packet.mid(digitsStart, 4) == protocol::checksumDigits(sum));

    recordTextFile(job, message, label, packet.size());
    check(job.textLabels.size() == 1 && job.runDayEntries.size() == 3);
    check(job.textEntries.startsWith(QByteArray(1, label) + "AL"));
    return 0;
}
