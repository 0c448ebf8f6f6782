// The field cutter of the reads: fields counted from the first occurrence of a prefix.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/ReplyCut.h"

#include "platform/RunTime.h"

using fuzz::check;
using diagnostics::ReplyCut;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    // A prefix of one to three characters, as the reads use ("E#", "E\"", "EU1"), and the
    // places of three cuts.
    QByteArray prefix = input.take(1 + input.byte() % 3);
    prefix.replace('\0', 'E');
    const qsizetype positions[] = {1 + input.byte(), 1 + input.byte(), 1 + input.byte()};
    const qsizetype widths[] = {input.byte() % 12 - 1, input.byte() % 12 - 1, input.byte() % 12 - 1};
    const QByteArray reply = input.rest();

    fuzz::tolerate([&] {
        const ReplyCut cut(reply, prefix.constData());
        const qsizetype prefixAt = platform::InStr(reply, prefix);
        check(prefixAt > 0 && cut.length() == reply.size() - prefixAt + 1);
        check(cut.at(1, prefix.size()) == prefix);
        for (int i = 0; i < 3; ++i) {
            const QByteArray field = cut.at(positions[i], widths[i]);
            check(field == reply.mid(prefixAt + positions[i] - 2, widths[i]));
            cut.hexAt(positions[i], widths[i]);
            const int code = cut.codeAt(positions[i]);
            check(positions[i] > cut.length() ? code == -1 : code == quint8(reply[prefixAt + positions[i] - 2]));
        }
    });
    return 0;
}
