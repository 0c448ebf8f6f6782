#pragma once

#include <QByteArray>
#include <QList>

#include <array>

namespace suite::message {

// The most bytes a code picture's data string may hold (its field keeps a closing NUL too).
inline constexpr qsizetype MaxDataStringLength = 263;

// One character position of a message line: a Windows-1252 byte, or a code picture when it
// carries a data string (the code's number in decimal and its text, see ControlCodes.h).
struct MessageCell {
    quint8 byte = 0x20;     // what the text holds at this position; a picture is written as 0x20
    QByteArray dataString;  // empty for a plain character
    // A plain character in the format of a table entry without a picture (one whose data
    // string is empty, see Message::formatTable): that entry's number; else 0.
    quint8 format = 0;

    bool isPicture() const { return !dataString.isEmpty(); }
    static MessageCell character(quint8 byte, quint8 format = 0) { return {byte, {}, format}; }
    static MessageCell picture(QByteArray dataString) { return {0x20, std::move(dataString), 0}; }

    friend bool operator==(const MessageCell &, const MessageCell &) = default;
};

// One line of the message. A line that closes its paragraph ends with the paragraph mark
// 0xB6 in the file; the mark is not a cell.
struct MessageLine {
    QList<MessageCell> cells;
    bool endsParagraph = true;

    friend bool operator==(const MessageLine &, const MessageLine &) = default;
};

// A message as the .msw file holds it: its lines, and the parts of the editor's document that
// only the editor itself interprets, carried through from the file it was opened from.
struct Message {
    QList<MessageLine> lines;
    quint8 uninterpretedByte = 0;            // the byte before the format-table count
    QByteArray plainFormat = QByteArray(333, '\0'); // entry 0 of the format table, whole
    // The data strings of entries 1..C-1 of the table the message was read with, in their
    // order; an empty one is an entry without a picture. Saving keeps them in their places and
    // adds the data strings of new pictures after them.
    QList<QByteArray> formatTable;
    QByteArray rest;                         // what follows the format table, up to the trailer
    std::array<quint8, 4> trailer{129, 1, 0, 0};
    quint16 tabWidth = 8;                    // spaces per tab stop, 1..100

    friend bool operator==(const Message &, const Message &) = default;
};

} // namespace suite::message
