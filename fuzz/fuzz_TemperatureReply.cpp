// The line a temperature reply gives, internal or external reading or unrecognizable.
#include "fuzz/FuzzInput.h"

#include "diagnostics/actions/TemperatureReply.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    const QByteArray line = diagnostics::TemperatureReplyLine("01", reply);
    check(line.endsWith("\r\n"));
    check(line.startsWith(reply.isEmpty() ? "No response" : reply.contains("ET") ? "" : "Unrecognizable"));
    return 0;
}
