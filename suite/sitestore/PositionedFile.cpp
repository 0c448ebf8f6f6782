#include "suite/sitestore/PositionedFile.h"

#include "suite/sitestore/StoreError.h"
#include "suite/sitestore/StoredNumber.h"

#include <QFile>

namespace suite::sitestore {

PositionedFile::PositionedFile(QFile &file) : m_file(file), m_size(file.size()) {}

bool PositionedFile::isWritable() const
{
    return m_file.isWritable();
}

void PositionedFile::seek(qint64 offset) const
{
    if (offset < 0 || !m_file.seek(offset))
        StoreError::seekError();
}

QByteArray PositionedFile::read(qint64 offset, qint64 length) const
{
    if (offset < 0 || length < 0 || length > m_size || offset > m_size - length)
        StoreError::readError();
    seek(offset);
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    qint64 got = 0;
    while (got < length) {
        const qint64 part = m_file.read(bytes.data() + got, length - got);
        if (part <= 0)
            StoreError::readError();
        got += part;
    }
    return bytes;
}

qint32 PositionedFile::readNumber(qint64 offset) const
{
    return numberAt(read(offset, 4), 0);
}

void PositionedFile::write(qint64 offset, QByteArrayView bytes)
{
    if (!m_file.isWritable())
        StoreError::writeError();
    seek(offset);
    if (m_file.write(bytes.data(), bytes.size()) != bytes.size())
        StoreError::writeError();
    m_size = std::max(m_size, offset + bytes.size());
}

void PositionedFile::writeNumber(qint64 offset, qint32 value)
{
    write(offset, numberBytes(value));
}

} // namespace suite::sitestore
