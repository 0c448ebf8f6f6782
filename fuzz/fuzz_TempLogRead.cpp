// The temperature log read: its three sections cut from the reply and the lines listed.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/TempLogRead.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    std::optional<TempLogSections> sections;
    const bool raised = fuzz::raises([&] { sections = TempLogSectionsOf(reply); });
    const bool headed = reply.contains("DAILY LOG:") && reply.contains("6 MONTH LOG:") && reply.contains("ERROR LOG:");
    // Error 5 only when the three headings stand, too close together or out of order.
    check(!raised || headed);
    check(raised || sections.has_value() == headed);
    if (!sections)
        return 0;
    // Every body lies inside the reply.
    check(reply.contains(sections->daily) && reply.contains(sections->sixMonth) && reply.endsWith(sections->error));
    QByteArray lines;
    fuzz::tolerate([&] {
        WriteTempLog(*sections, "01", [&lines](const QByteArray &text) { lines += text; });
    });
    check(lines.startsWith("\r\n\r\nResponse From Address 01:\r\nDaily Log\r\n"));
    TempLogExternal(reply);
    fuzz::tolerate([&] { TempLogInternal(reply); });
    return 0;
}
