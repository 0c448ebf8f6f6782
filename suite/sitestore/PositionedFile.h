#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QFile;

namespace suite::sitestore {

// Reads and writes at given offsets of an open file, never outside it: a read that would pass
// the file's end is a read error, not a short read. Failures raise StoreError.
class PositionedFile {
public:
    // `file` is open (for reading, or for reading and writing) and outlives this object.
    explicit PositionedFile(QFile &file);

    qint64 size() const { return m_size; }
    bool isWritable() const;

    QByteArray read(qint64 offset, qint64 length) const;
    qint32 readNumber(qint64 offset) const;
    // The file grows when the write passes its end.
    void write(qint64 offset, QByteArrayView bytes);
    void writeNumber(qint64 offset, qint32 value);

private:
    void seek(qint64 offset) const;

    QFile &m_file;
    qint64 m_size;
};

} // namespace suite::sitestore
