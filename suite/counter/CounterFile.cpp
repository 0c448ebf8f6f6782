#include "suite/counter/CounterFile.h"

#include "suite/counter/ArchivedString.h"
#include "suite/counter/CounterRecord.h"

#include "platform/WholeFile.h"

namespace suite::counter {

CounterFileRead readCounterFile(QByteArrayView bytes)
{
    CounterFileRead result;
    if (bytes.size() < CounterRecordsSize) {
        result.error = CounterFileError::ShortRecords;
        return result;
    }
    result.recordBytes = bytes.first(CounterRecordsSize).toByteArray();
    CounterFile file;
    for (int counter = 0; counter < CounterCount; ++counter)
        file.counters[counter] =
            CounterRecord::decode(bytes.sliced(counter * CounterRecord::Size, CounterRecord::Size));

    qsizetype at = CounterRecordsSize;
    for (QByteArray &path : file.targetPaths) {
        const ArchivedString::Read read = ArchivedString::read(bytes, at);
        switch (read.status) {
        case ArchivedString::Read::Status::Read: path = read.text; break;
        case ArchivedString::Read::Status::NoMore: break;
        case ArchivedString::Read::Status::CutShort: result.error = CounterFileError::CutString; return result;
        case ArchivedString::Read::Status::TooLong: result.error = CounterFileError::LongString; return result;
        }
    }
    result.file = std::move(file);
    return result;
}

QByteArray encodeCounterFile(const CounterFile &file)
{
    QByteArray bytes;
    for (int counter = 0; counter < CounterCount; ++counter)
        bytes += CounterRecord::encode(counter + 1, file.counters[counter]);
    for (const QByteArray &path : file.targetPaths)
        ArchivedString::append(bytes, path);
    return bytes;
}

QString writeCounterFile(const QString &path, const CounterFile &file)
{
    return platform::WholeFile::write(path, encodeCounterFile(file));
}

} // namespace suite::counter
