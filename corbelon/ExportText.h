#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The text of the exports the database is rebuilt from: lines of fields separated by ";".
// Bytes stay bytes: names are Windows-1252 and are never decoded.
namespace corbelon::ExportText {

// Cuts text into lines as it comes, piece by piece: each line without its line end (LF or
// CR LF), taken whole whatever its length. A line end at the very end of the text does not
// start another line.
class LineCutter {
public:
    struct Line {
        QByteArray text;
        qint64 start = 0; // where it starts in the text
        qint64 end = 0;   // where the next one starts: after its line end
    };

    // The next piece of the text.
    void feed(QByteArrayView piece);
    // The text has ended: what follows the last line end is a line of its own.
    void finish() { m_finished = true; }
    // The next line once it is whole; false while there is none.
    bool next(Line &line);

private:
    QByteArray m_buffer;
    qint64 m_bufferStart = 0; // where the buffer starts in the text
    qsizetype m_at = 0;       // the start of the next line in the buffer
    qsizetype m_searched = 0; // how far the buffer holds no line end after m_at
    bool m_finished = false;
};

// The lines of a whole text, as LineCutter cuts it.
QList<QByteArray> lines(QByteArrayView file);

// The fields of a line one after the other, each the text up to the next ";" (the last up to
// the line's end); once the line has no more, every field is empty.
class FieldReader {
public:
    explicit FieldReader(QByteArrayView line) : m_line(line) {}
    QByteArrayView next();

private:
    QByteArrayView m_line;
    qsizetype m_at = 0;
};

// The first `count` fields of a line, as FieldReader reads them; whatever follows field
// `count` is ignored.
QList<QByteArray> fields(QByteArrayView line, qsizetype count);

// A field as a number, read as the C library's atoi reads it: leading white space, a sign,
// the leading digits, 0 when there are none. Beyond the range of 32 bits it stays at the
// nearest end of the range.
qint32 leadingNumber(QByteArrayView field);

} // namespace corbelon::ExportText
