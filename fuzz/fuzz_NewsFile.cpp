// News files: any bytes read as some settings, and those settings saved again must be twelve
// characters that read back to themselves.
#include "fuzz/FuzzInput.h"

#include "suite/news/NewsFile.h"

using fuzz::check;
using namespace suite::news;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const NewsSettings settings = readNewsFile(bytes);
    const QByteArray saved = encodeNewsFile(settings);
    check(saved.size() == NewsFileSize);
    for (char character : saved)
        check((character >= '0' && character <= '9') || (character >= 'A' && character <= 'F') || character == ' ');
    check(readNewsFile(saved) == settings);
    check(readNewsFile(bytes.first(std::min(bytes.size(), NewsFileSize))) == settings);
    return 0;
}
