#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// An automode or tune file: one archived string holding the table's packed code string.
namespace venuebook::tables::TableFile {

struct Read {
    enum class Status {
        Read,    // `packed` holds the file's table; a file that is missing or cannot be read, or
                 // holds no whole string, gives an empty table
        TooLong, // the file's string is longer than an archived string is read back: refused
    };
    Status status = Status::Read;
    QByteArray packed;
};

Read read(const QString &path);

// Writes `packed` as the whole file; why it failed, or empty text. A table longer than an
// archived string is read back is refused, as neither the table nor a job could read it.
QString write(const QString &path, QByteArrayView packed);

} // namespace venuebook::tables::TableFile
