// The transmission log viewer's lines over any log bytes: one line more than there are carriage
// returns, none holding a line end, and together the bytes without their line feeds.
#include "fuzz/FuzzInput.h"

#include "tallyhub/log/LogLines.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QList<QByteArray> lines = tallyhub::LogLines::split(bytes);
    check(lines.size() == bytes.count('\r') + 1);
    QByteArray joined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        check(!lines[i].contains('\r') && !lines[i].contains('\n'));
        if (i > 0)
            joined += '\r';
        joined += lines[i];
    }
    check(joined == QByteArray(bytes).replace('\n', QByteArray()));
    return 0;
}
