#include "quillpad/document/DocumentCommandLine.h"

#include <QFile>

namespace quillpad::document::DocumentCommandLine {

QByteArray ofArguments(const QStringList &arguments)
{
    QByteArrayList encoded;
    for (const QString &argument : arguments)
        encoded.append(QFile::encodeName(argument));
    return encoded.join(' ');
}

QString pathOf(QByteArrayView commandLine)
{
    if (commandLine.size() > MaxLength)
        return {};
    // The sender counts the closing NUL in, as a C string is handed over.
    while (!commandLine.isEmpty() && commandLine.back() == '\0')
        commandLine.chop(1);
    QByteArray path = commandLine.toByteArray().trimmed();
    if (path.size() >= 2 && path.startsWith('"') && path.endsWith('"'))
        path = path.mid(1, path.size() - 2).trimmed();
    if (path.contains('\0') || path.contains('\n') || path.contains('\r'))
        return {};
    return QFile::decodeName(path);
}

} // namespace quillpad::document::DocumentCommandLine
