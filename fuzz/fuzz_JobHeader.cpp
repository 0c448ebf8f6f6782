// The packet header the send engine takes from a job's first file: always a prefix of the
// file, ending at the file's end or just after a start-of-text mark of one of the three forms.
#include "fuzz/FuzzInput.h"

#include "tallyhub/engine/JobHeader.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file = fuzz::bytesOf(data, size);
    const QByteArray header = tallyhub::jobHeaderOf(file);
    check(file.startsWith(header));
    check(header.isEmpty() == file.isEmpty());
    if (header.size() < file.size()) {
        const QByteArray beforeMark = header.size() > 1 ? header.mid(1) : QByteArray();
        check(beforeMark.contains('\x02') || beforeMark.contains(']') || beforeMark.contains('_'));
    }
    return 0;
}
