// The list of Snapreels and GIF pictures: the reply's classification and its table.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/SnapreelRead.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    const SnapreelReply kind = ClassifySnapreelReply(reply);
    const bool raised = fuzz::raises([&] {
        const QByteArray lines = DecodeSnapreel(reply);
        if (kind == SnapreelReply::EmptyList)
            check(lines == "No Snapreels/GIFs\r\n");
    });
    check(raised == !reply.contains(kSnapreelPrefix));
    SnapreelNotRecognizedLines("01", reply);
    return 0;
}
