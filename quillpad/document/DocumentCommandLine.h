#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The editor's command line: nothing, or one message file's path, normally in double quotes
// (as the site manager starts the editor). A later start hands it whole to the running copy.
namespace quillpad::document::DocumentCommandLine {

// The most bytes of a handed-over command line that are looked at.
inline constexpr qsizetype MaxLength = 4096;

// The command line of a start, as the bytes handed over: its arguments joined by blanks.
QByteArray ofArguments(const QStringList &arguments);

// The path a command line names: blanks and closing NULs around it and one pair of double
// quotes around that dropped. Empty when it names none, or is longer than MaxLength, or
// holds a NUL or a line break inside.
QString pathOf(QByteArrayView commandLine);

} // namespace quillpad::document::DocumentCommandLine
