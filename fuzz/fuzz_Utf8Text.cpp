// The socket object's test whether received bytes read as UTF-8, and their decoding.
#include "fuzz/FuzzInput.h"

#include "diagnostics/link/Utf8Text.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const qint32 limit = qint16(input.word());
    const QByteArray bytes = input.rest();

    const bool looks = LooksLikeUtf8(bytes, limit);
    check(!looks || (!bytes.isEmpty() && limit > 0));
    // Well-formed UTF-8 always passes, whatever the limit cuts.
    const QString text = FromUtf8(bytes);
    if (limit > 0 && !bytes.isEmpty() && ToUtf8(text) == bytes)
        check(looks);
    // Decoding what was encoded gives the text back.
    check(FromUtf8(ToUtf8(text)) == text);
    return 0;
}
