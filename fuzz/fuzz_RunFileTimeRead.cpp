// The run time table read.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/RunFileTimeRead.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    // Only a reply without "E:" is refused; the table's decoder takes any data.
    const bool raised = fuzz::raises([&] {
        const QByteArray text = DecodeRunFileTimeReply(reply);
        check(text.startsWith("Run File Times: ") && text.endsWith("\r\n"));
    });
    check(raised == !reply.contains("E:"));
    return 0;
}
