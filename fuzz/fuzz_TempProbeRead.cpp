// The temperature probe read: the relayed answer's four characters.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/TempProbeRead.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    QByteArray line;
    check(fuzz::raises([&] { line = DecodeTempProbeReply(reply); }) == !reply.contains("Et"));
    check(line.isEmpty() || (line.startsWith("Temp Probe Temperature: ") && line.size() <= 24 + 4 + 2));
    return 0;
}
