#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

// The 32-bit little-endian numbers of the site database file, read from and put into a buffer
// at a place the caller has checked lies inside it.
namespace suite::sitestore {

inline qint32 numberAt(QByteArrayView bytes, qsizetype at)
{
    Q_ASSERT(at >= 0 && at + 4 <= bytes.size());
    return qFromLittleEndian<qint32>(bytes.data() + at);
}

inline void putNumber(QByteArray &bytes, qsizetype at, qint32 value)
{
    Q_ASSERT(at >= 0 && at + 4 <= bytes.size());
    qToLittleEndian<qint32>(value, bytes.data() + at);
}

inline QByteArray numberBytes(qint32 value)
{
    QByteArray bytes(4, '\0');
    putNumber(bytes, 0, value);
    return bytes;
}

} // namespace suite::sitestore
