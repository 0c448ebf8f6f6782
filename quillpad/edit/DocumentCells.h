#pragma once

#include "suite/message/MessageModel.h"

#include <QByteArray>
#include <QList>
#include <QSet>

class QTextCursor;
class QTextDocument;

// Message lines in and out of the text control's document: one block per line, a code
// picture a U+FFFC character (see CodePictureFormat.h).
namespace quillpad::edit {

// The lines of the document between two positions (to exclusive): one per block touched, a
// line break between blocks. Each line's endsParagraph is its block's; the text's positions
// give each cell its Windows-1252 byte.
QList<suite::message::MessageLine> linesBetween(const QTextDocument &document, int from, int to);
QList<suite::message::MessageLine> allLines(const QTextDocument &document);

// Inserts the lines at the cursor, which must hold no selection: the first line's cells join
// the line at the cursor, each further line starts a block. The break after a line ends its
// paragraph when the line says so; the line that takes the rest of the cursor's line keeps
// that line's paragraph end.
void insertLines(QTextCursor &cursor, const QList<suite::message::MessageLine> &lines);

// Plain lines of Windows-1252 bytes, each break ending its paragraph.
QList<suite::message::MessageLine> plainLines(const QList<QByteArray> &lines);

// The data strings of the pictures in the document, and in some lines.
QSet<QByteArray> documentDataStrings(const QTextDocument &document);
QSet<QByteArray> dataStringsOf(const QList<suite::message::MessageLine> &lines);

// The lines as plain text for other programs: the characters without the pictures, a line
// feed between lines.
QString plainTextOf(const QList<suite::message::MessageLine> &lines);

} // namespace quillpad::edit
