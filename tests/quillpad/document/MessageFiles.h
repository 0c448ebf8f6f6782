#pragma once

#include "suite/message/MswFile.h"

#include <QFile>

// Message files for the editor's tests: written from a text, and read back whole.
namespace messagefiles {

// One line of plain text followed by the code pictures.
inline suite::message::Message lineOf(const QByteArray &text, const QList<QByteArray> &pictures = {})
{
    suite::message::Message message;
    suite::message::MessageLine line;
    for (char byte : text)
        line.cells.append(suite::message::MessageCell::character(quint8(byte)));
    for (const QByteArray &picture : pictures)
        line.cells.append(suite::message::MessageCell::picture(picture));
    message.lines = {line};
    return message;
}

inline QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// False when the file could not be written.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline bool writeMessageFile(const QString &path, const suite::message::Message &message = lineOf("A"))
{
    return writeFile(path, suite::message::writeMessage(message).bytes);
}

} // namespace messagefiles
