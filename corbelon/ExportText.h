#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The text of the exports the database is rebuilt from: lines of fields separated by ";".
// Bytes stay bytes: names are Windows-1252 and are never decoded.
namespace corbelon::ExportText {

// The lines of a file, without their line ends (LF or CR LF). A line end at the very end of
// the file does not start another line. Lines are taken whole, whatever their length.
QList<QByteArray> lines(QByteArrayView file);

// The first `count` fields of a line, each the text up to the next ";" (the last up to the
// line's end); fields the line lacks are empty, and whatever follows field `count` is ignored.
QList<QByteArray> fields(QByteArrayView line, qsizetype count);

// A field as a number, read as the C library's atoi reads it: leading white space, a sign,
// the leading digits, 0 when there are none. Beyond the range of 32 bits it stays at the
// nearest end of the range.
qint32 leadingNumber(QByteArrayView field);

} // namespace corbelon::ExportText
