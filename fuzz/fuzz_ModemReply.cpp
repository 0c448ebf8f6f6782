// Replies and modem answers as the serial port reads them byte by byte: the stored reply is
// the input without its leading NULs, cut at its end, and never more than its room allows;
// any answer has an outcome and a log text.
#include "fuzz/FuzzInput.h"

#include "tallyhub/transport/ModemAnswer.h"
#include "tallyhub/transport/ReplyLine.h"

using fuzz::check;
using tallyhub::ReplyLine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int room = int(input.byte()) - 8; // some rooms below 1 too
    const quint8 endChoice = input.byte();
    const std::optional<char> endByte = endChoice % 3 == 0 ? std::nullopt : std::optional<char>(char(endChoice));
    const QByteArray bytes = input.rest();

    ReplyLine line(room, endByte);
    for (char byte : bytes)
        line.take(byte);

    const QByteArray &stored = line.bytes();
    check(stored.size() <= std::max(room - 1, 0));
    qsizetype leading = 0;
    while (leading < bytes.size() && bytes[leading] == '\0')
        ++leading;
    check(QByteArrayView(bytes).sliced(leading).startsWith(stored));
    check(stored.isEmpty() || stored.front() != '\0');
    if (!line.complete())
        check(stored.size() == bytes.size() - leading);

    const QByteArray text = tallyhub::dialOutcomeText(tallyhub::dialOutcomeOf(stored));
    check(text.endsWith("\r\n"));
    return 0;
}
