// The colour correction reads: mode, table and custom table.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/ColorReads.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    check(fuzz::raises([&] { check(DecodeColorCorrectionReply(reply).startsWith("Color Correction: ")); })
          == !reply.contains("EC"));
    check(fuzz::raises([&] { check(DecodeColorTableReply(reply).startsWith("Color Table: ")); })
          == !reply.contains("EC3"));

    // Error 5 without "ECX", or for values that fewer than eight commas separate; else the
    // note of no table, or nine value lines between the title and an empty line.
    const qsizetype at = reply.indexOf("ECX");
    const QByteArray after = at < 0 ? QByteArray() : reply.mid(at + 3);
    const bool noTable = at >= 0 && reply.size() - at == 9;
    const bool raised = fuzz::raises([&] {
        const QByteArray text = DecodeCustomColorTableReply(reply);
        check(noTable ? text == "No Custom Color Table\r\n"
                      : text.startsWith("Custom Color Table: \r\nXR = ") && text.endsWith("\r\n\r\n"));
    });
    check(raised == (at < 0 || (!noTable && after.count(',') < 8)));
    return 0;
}
