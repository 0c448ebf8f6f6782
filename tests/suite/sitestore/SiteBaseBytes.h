#pragma once

// The 32-bit little-endian numbers of a site database file, for tests that build files by
// hand and look into the files the store writes.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QtEndian>

namespace sitebase {

inline qint32 numberIn(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

inline QByteArray numbers(const QList<qint32> &values)
{
    QByteArray bytes(4 * values.size(), '\0');
    for (qsizetype i = 0; i < values.size(); ++i)
        qToLittleEndian(values[i], bytes.data() + 4 * i);
    return bytes;
}

// `bytes` with each (offset, number) written in.
inline QByteArray withNumbers(QByteArray bytes, const QList<QPair<qint64, qint32>> &changes)
{
    for (const auto &[at, value] : changes)
        qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

} // namespace sitebase
