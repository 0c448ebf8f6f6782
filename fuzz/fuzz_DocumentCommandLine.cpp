// The command line a later start of the message editor hands to the running copy: the path
// of the message it opens.
#include "fuzz/FuzzInput.h"

#include "quillpad/document/DocumentCommandLine.h"

#include <QFile>

using fuzz::check;
namespace CommandLine = quillpad::document::DocumentCommandLine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString path = CommandLine::pathOf(bytes);
    if (path.isEmpty())
        return 0;
    const QByteArray encoded = QFile::encodeName(path);
    check(bytes.size() <= CommandLine::MaxLength);
    check(!encoded.contains('\0') && !encoded.contains('\n') && !encoded.contains('\r'));
    // A path that needs no quoting reads back as itself.
    if (encoded == encoded.trimmed() && !encoded.startsWith('"'))
        check(CommandLine::pathOf(encoded) == path);
    return 0;
}
