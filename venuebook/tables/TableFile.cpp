#include "venuebook/tables/TableFile.h"

#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/WholeFile.h"
#include "suite/counter/ArchivedString.h"

namespace venuebook::tables::TableFile {

using suite::counter::ArchivedString::MaxReadLength;

Read read(const QString &path)
{
    QByteArray bytes;
    try {
        bytes = platform::RegularFile::read(path);
    } catch (const platform::RunTimeError &error) {
        if (error.number() == platform::RunTimeError::OutOfMemory)
            return {Read::Status::TooLong, {}};
        return {};
    }
    qsizetype at = 0;
    suite::counter::ArchivedString::Read string = suite::counter::ArchivedString::read(bytes, at);
    switch (string.status) {
    case suite::counter::ArchivedString::Read::Status::Read: return {Read::Status::Read, std::move(string.text)};
    case suite::counter::ArchivedString::Read::Status::TooLong: return {Read::Status::TooLong, {}};
    default: return {};
    }
}

QString write(const QString &path, QByteArrayView packed)
{
    if (packed.size() > qsizetype(MaxReadLength))
        return QStringLiteral("the table is longer than %1 characters").arg(MaxReadLength);
    return platform::WholeFile::write(path, suite::counter::ArchivedString::encode(packed));
}

} // namespace venuebook::tables::TableFile
