#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// The files an editor test starts from and looks at afterwards.
namespace file_bytes {

// The file's whole contents; "(missing)" when there is none.
inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

inline void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace file_bytes
