#pragma once

#include "suite/message/MessageModel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The .msw message file (and the editor's hand-over file transmit.$$$, which is the same):
// the magic and a size hint, the text of the message lines up to a marker line, one block of
// format indexes per line, the format table (entry 0 whole, then each picture's data string),
// the rest of the editor's document, four trailer bytes and the tab width.
namespace suite::message {

enum class MswLayout {
    Current, // magic "msw ", 32-bit line lengths, 264-byte data strings; read and written
    Old,     // magic "msw" and a zero byte, 16-bit line lengths, 81-byte entries; read only
};

enum class MswError {
    None,
    UnexpectedFormat,  // not a message file: the magic is neither layout's
    Truncated,         // the file ends before a part it announces
    BadFormatIndex,    // a line names a format entry the table does not hold
    TooManyPictures,   // writing: more distinct data strings than the one-byte count holds
    DataStringTooLong, // writing: a data string longer than MaxDataStringLength, or with a NUL
    UnwritableText,    // writing: a line's characters would read back as other lines: a CR LF
                       // or the marker inside a line, or a plain 0xB6 closing a line that does
                       // not close its paragraph
};

// A table without entries (C = 0) has not even entry 0, so every index of the file names an
// entry the table does not hold: BadFormatIndex, at the count.
//
// At most 254 picture entries fit the one-byte count beside entry 0.
inline constexpr int MaxPictureEntries = 254;

// The file as it lies, part by part, before any reading of its meaning. Both the editor and
// the site manager's job builder read message files through it.
struct MswStructure {
    struct Line {
        QByteArray text;    // the line's bytes without its CR LF (a paragraph's 0xB6 included)
        QByteArray formats; // the line's block: one format index per character position
        qsizetype formatsAt = -1; // where the block's indexes begin in the file; -1 when unknown
    };

    MswLayout layout = MswLayout::Current;
    quint32 sizeHint = 0;      // what the file says the editor's document took; not relied on
    QList<Line> lines;         // one per CR LF before the marker
    QByteArray unterminatedText; // text after the last CR LF before the marker (normally empty)
    quint8 uninterpretedByte = 0;
    QByteArray plainFormat;    // entry 0, 333 bytes (an old file's 138 bytes converted)
    QList<QByteArray> dataStrings; // entries 1..C-1: each data string up to its NUL
    QByteArray rest;           // current layout: the bytes between the table and the trailer;
                               // an old file's closing parts are dropped and its rest is empty
    std::array<quint8, 4> trailer{};
    quint16 tabWidth = 0;
};

struct MswParse {
    std::optional<MswStructure> file;
    MswError error = MswError::None;
    qsizetype errorAt = -1; // the offset at which the failing part begins
};

// Every length is checked against the bytes there are; the size hint is ignored. The last six
// bytes are always the trailer, so every part must end before them (Truncated otherwise, also
// for an old file's closing parts, which are then dropped). Fewer than four bytes that begin
// like the magic are Truncated, anything else without the magic UnexpectedFormat.
MswParse parseMsw(QByteArrayView bytes);

// The format index of each cell of a structural line: an L = 1 block gives its one index to
// every character of the line up to its CR or 0xB6; a short block leaves the characters after
// it plain (index 0); indexes beyond the line's text are ignored.
QList<quint8> cellFormats(const MswStructure::Line &line);

struct MessageRead {
    std::optional<Message> message;
    MswError error = MswError::None;
    qsizetype errorAt = -1;
};

// The message of a file: each line's cells with their data strings, the 0xB6 that closes a
// paragraph taken off as endsParagraph (a last byte 0xB6 with index 0). A cell keeps the byte
// its text holds, also a picture's; a character of an entry without a data string is a plain
// one that keeps the entry's number, and the table's data strings are kept whole. Text after the last CR LF before the marker is one more
// line, all plain, that ends its paragraph only when it ends with 0xB6. An index above the
// table's last entry is refused; an index that no character uses is not looked at.
MessageRead readMessage(QByteArrayView bytes);
MessageRead messageOf(const MswStructure &file);

struct MessageWrite {
    QByteArray bytes; // empty on error
    MswError error = MswError::None;
};

// The current layout: every line's cells (a picture as 0x20) then 0xB6 when it closes its
// paragraph, CR LF; the marker; one full block per line (never shortened to one index), the
// 0xB6 counted; the message's format table kept in its places (also its entries without a
// picture and those nothing uses), a new picture's data string added after it once, and a
// picture written with the first entry of its data string; when the table would then hold more
// than MaxPictureEntries, the message's entries that nothing uses are left out; entry 0 and the
// rest as the message carries them; the trailer and tab width. The size hint is the file's
// length plus 16,384 per picture entry. Entry 0 is written as 333 bytes (cut or filled with zeros). A line that
// could not be read back as itself is refused (UnwritableText), as are more than
// MaxPictureEntries data strings and a data string longer than MaxDataStringLength or with a
// NUL; a refused write gives no bytes.
MessageWrite writeMessage(const Message &message);

// The message as a saved file gives it back: each picture's text position a blank.
Message asWritten(Message message);

// What to tell the user.
QString describe(MswError error);

} // namespace suite::message
