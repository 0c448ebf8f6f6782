// The message editor's snippet files, which anyone can edit: bytes that read must write back
// as a file that reads the same, and bytes that do not read must end inside a code.
#include "fuzz/FuzzInput.h"

#include "quillpad/snippets/SnippetFile.h"

using fuzz::check;
using namespace quillpad::snippets;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const SnippetFile::Decoding decoding = SnippetFile::decode(bytes);
    if (!decoding.snippet) {
        check(decoding.truncatedCodeAt >= 0 && decoding.truncatedCodeAt < bytes.size());
        const quint8 code = quint8(bytes[decoding.truncatedCodeAt]);
        check(code == SnippetFile::ShortCode || code == SnippetFile::LongCode);
        return 0;
    }
    check(decoding.snippet->size() <= bytes.size());
    const SnippetFile::Decoding again = SnippetFile::decode(SnippetFile::encode(*decoding.snippet));
    check(again.snippet && *again.snippet == *decoding.snippet);
    return 0;
}
