#pragma once

#include "quillpad/edit/MessageEdit.h"

#include <QTextCursor>

// Messages written as text for the tests: "{data string}" is a code picture, "\n" ends a
// line, "|" is the caret, "[" and "]" the anchor and the caret of a selection.
namespace notation {

inline void load(quillpad::edit::MessageEdit &edit, const QByteArray &text)
{
    suite::message::Message message;
    message.lines.append(suite::message::MessageLine());
    int position = 0;
    int anchor = -1;
    int caret = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\n') {
            message.lines.append(suite::message::MessageLine());
        } else if (c == '[') {
            anchor = position;
            continue;
        } else if (c == ']' || c == '|') {
            caret = position;
            continue;
        } else if (c == '{') {
            const qsizetype close = text.indexOf('}', i);
            message.lines.last().cells.append(suite::message::MessageCell::picture(text.mid(i + 1, close - i - 1)));
            i = close;
        } else {
            message.lines.last().cells.append(suite::message::MessageCell::character(quint8(c)));
        }
        ++position;
    }
    edit.setMessage(message);
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(anchor < 0 ? caret : anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

inline QByteArray text(const quillpad::edit::MessageEdit &edit)
{
    QByteArray written;
    for (int line = 0; line < edit.lineCount(); ++line) {
        if (line > 0)
            written += '\n';
        for (const suite::message::MessageCell &cell : edit.line(line).cells)
            written += cell.isPicture() ? '{' + cell.dataString + '}' : QByteArray(1, char(cell.byte));
    }
    return written;
}

} // namespace notation
