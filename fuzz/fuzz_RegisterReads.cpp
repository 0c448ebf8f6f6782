// The small controller registers: sign size, test mode, unit type, serial address, serial
// data and serial number.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/RegisterReads.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    // A reply without its prefix is refused with error 5; with it, each gives its line.
    const auto line = [&](QByteArray (*decode)(const QByteArray &), const char *prefix, const char *lead) {
        const bool raised = fuzz::raises([&] {
            const QByteArray text = decode(reply);
            check(text.startsWith(lead) && text.endsWith("\r\n"));
        });
        check(raised == !reply.contains(prefix));
    };
    line(DecodeSignSizeReply, "EU1", "Sign Size = ");
    line(DecodeTestModeReply, "EU2", "Test Mode is ");
    line(DecodeUnitTypeReply, "EUA", "Unit Type: ");
    line(DecodeSerialAddressRegisterReply, "EU3", "Address register is set to ");
    line(DecodeSerialDataReply, "EU4", "Serial Data Register is set to ");
    line(DecodeSerialNumberReply, "EA", "Serial Number: ");

    // The serial number is the 20 characters after "EA" as they came, fewer where the reply ends.
    fuzz::tolerate([&] {
        const QByteArray text = DecodeSerialNumberReply(reply);
        const qsizetype after = reply.size() - reply.indexOf("EA") - 2;
        check(text == "Serial Number: " + reply.mid(reply.indexOf("EA") + 2, 20) + "\r\n");
        check(text.size() == 17 + qMin<qsizetype>(after, 20));
    });
    return 0;
}
