// The turbo adapter firmware read: its one line, cut from the reply.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/TurboAdapterRead.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    // Only a reply without "Ev" is refused; the part number is at most 8 characters.
    const bool raised = fuzz::raises([&] {
        const QByteArray line = DecodeTurboAdapterFW(reply);
        check(line.startsWith("Turbo Adapter FW: ") && line.endsWith("\r\n") && line.size() <= 18 + 8 + 2);
    });
    check(raised == !reply.contains("Ev"));
    return 0;
}
