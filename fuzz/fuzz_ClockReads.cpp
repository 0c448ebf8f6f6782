// The clock reads: date, time of day, time format and dim times.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/ClockReads.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    // A reply without its prefix is refused with error 5; with it, each gives one line.
    const auto oneLine = [&](QByteArray (*decode)(const QByteArray &), const char *prefix) {
        const bool raised = fuzz::raises([&] { check(decode(reply).endsWith("\r\n")); });
        check(raised == !reply.contains(prefix));
    };
    oneLine(DecodeDateReply, "E;");
    oneLine(DecodeTimeReply, "E ");
    oneLine(DecodeTimeFormatReply, "E'");
    oneLine(DecodeDimTimesReply, "E/");
    return 0;
}
