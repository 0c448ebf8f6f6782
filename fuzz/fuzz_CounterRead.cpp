// The counter information read: the five counter records and their fields.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/CounterRead.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    fuzz::tolerate([&] {
        const QByteArray lines = DecodeCounterSetup(reply);
        check(lines.count("Counter Control = ") == kCounterCount);
    });
    FormatCounterSetup(reply);
    DecodeCounterControl(reply);
    check(DecodeTargetFiles(reply).count("\r\n") == 5);
    return 0;
}
