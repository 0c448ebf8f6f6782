// The list of text, string and dots files: acceptance, the entries and the run times.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/FileTableRead.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    const bool accepted = FileTableReplyAccepted(reply);
    const bool raised = fuzz::raises([&] {
        const QByteArray all = DecodeFileTable(reply, FileTableColumns::AllAddresses);
        const QByteArray selected = DecodeFileTable(reply, FileTableColumns::SelectedAddresses);
        // The columns differ only in the heading line.
        check(all.sliced(all.indexOf('\n')) == selected.sliced(selected.indexOf('\n')));
    });
    check(!(accepted && raised));
    FormatRunTime(reply);
    return 0;
}
