// The memory and serial status reads: memory pool, serial error status and memory dump.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/MemoryStatusReads.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    check(fuzz::raises([&] { DecodeMemoryPoolReply(reply); }) == !reply.contains("E#"));
    fuzz::tolerate([&] { DecodeSerialErrorStatusReply(reply); });
    // The dump shows the reply as received before its printable copy.
    check(DecodeMemoryDumpReply(reply).startsWith(reply));
    return 0;
}
