// The message editor's private clipboard format, which any program can put on the clipboard:
// a piece that reads must hold only data strings a code picture can carry, and write back as
// the same bytes.
#include "fuzz/FuzzInput.h"

#include "quillpad/edit/cells/CellClipboardFormat.h"

using fuzz::check;
using namespace quillpad::edit;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const std::optional<QList<suite::message::MessageLine>> lines = decodeCells(bytes);
    if (!lines)
        return 0;
    for (const suite::message::MessageLine &line : *lines) {
        for (const suite::message::MessageCell &cell : line.cells)
            check(cell.dataString.size() <= suite::message::MaxDataStringLength && !cell.dataString.contains('\0'));
    }
    check(encodeCells(*lines) == bytes);
    return 0;
}
