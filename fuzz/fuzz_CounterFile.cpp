// Counter files: the five records and the target paths behind them, and the file saved again,
// which must keep its size and read back to itself.
#include "fuzz/FuzzInput.h"

#include "suite/counter/ArchivedString.h"
#include "suite/counter/CounterFile.h"

using fuzz::check;
using namespace suite::counter;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);

    const CounterFileRead read = readCounterFile(bytes);
    check(read.file.has_value() == (read.error == CounterFileError::None));
    check(read.recordBytes.isEmpty() == (read.error == CounterFileError::ShortRecords));
    if (!read.file)
        return 0;
    check(read.recordBytes == bytes.first(CounterRecordsSize));
    qsizetype pathBytes = 0;
    for (const QByteArray &path : read.file->targetPaths) {
        check(path.size() <= qsizetype(ArchivedString::MaxReadLength));
        pathBytes += path.size();
    }

    const QByteArray saved = encodeCounterFile(*read.file);
    check(saved.size() >= CounterRecordsSize + TargetFileCount + pathBytes);
    const CounterFileRead again = readCounterFile(saved);
    check(again.file.has_value());
    check(again.file->targetPaths == read.file->targetPaths);
    check(encodeCounterFile(*again.file) == saved);
    return 0;
}
