// Message files: the structure of either layout, the message it holds, and the message saved
// again, which must read back with the same lines and parts.
#include "fuzz/FuzzInput.h"

#include "suite/message/MswFile.h"

using fuzz::check;
using namespace suite::message;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);

    const MswParse parsed = parseMsw(bytes);
    check(parsed.file.has_value() == (parsed.error == MswError::None));
    if (!parsed.file) {
        check(parsed.errorAt >= 0 && parsed.errorAt <= bytes.size());
        return 0;
    }
    const MswStructure &file = *parsed.file;
    check(file.plainFormat.size() == 333 && file.dataStrings.size() <= MaxPictureEntries);
    for (const MswStructure::Line &line : file.lines)
        check(cellFormats(line).size() == line.text.size());
    for (const QByteArray &dataString : file.dataStrings)
        check(dataString.size() <= MaxDataStringLength && !dataString.contains('\0'));

    const MessageRead read = messageOf(file);
    if (!read.message) {
        check(read.error == MswError::BadFormatIndex);
        return 0;
    }

    const MessageWrite written = writeMessage(*read.message);
    if (written.error != MswError::None) {
        check(written.error == MswError::UnwritableText && written.bytes.isEmpty());
        return 0;
    }
    const MessageRead again = readMessage(written.bytes);
    check(again.message.has_value());
    check(*again.message == asWritten(*read.message));
    check(writeMessage(*again.message).bytes == written.bytes);
    return 0;
}
