#pragma once

#include "quillpad/snippets/SnippetPiece.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The snippet files snippet.1 to snippet.5 of the program's folder: a byte stream without a
// header, read from start to end:
//   0x1B, one byte L, then L bytes    a code picture whose data string is the L bytes
//   0x1A, L as u16 LE, then L bytes   a code picture whose data string has 256 bytes or more
//   0xB6                              a paragraph break
//   any other byte                    one plain character
namespace quillpad::snippets::SnippetFile {

inline constexpr int FirstNumber = 1;
inline constexpr int LastNumber = 5;
inline constexpr quint8 ShortCode = 0x1B;
inline constexpr quint8 LongCode = 0x1A;
inline constexpr quint8 ParagraphBreak = 0xB6;

// The largest snippet file read: more than any message holds.
inline constexpr qint64 SizeLimit = 16 * 1024 * 1024;

// "snippet.<number>".
QString fileName(int number);
QString path(const QString &folder, int number);

struct Decoding {
    std::optional<Snippet> snippet; // nothing when the bytes end inside a code
    qsizetype truncatedCodeAt = -1; // where that code starts
};

// The bytes as a snippet. A code whose length or data string runs past the end gives no
// snippet at all, so that a file cut short is never taken for a shorter snippet.
Decoding decode(QByteArrayView bytes);

// The snippet as the file's bytes. Data strings are those a picture may carry (at most 263
// bytes), so the u16 length always holds them.
QByteArray encode(const Snippet &snippet);

struct Reading {
    std::optional<Snippet> snippet;
    QString error; // why there is no snippet, for the user
};

// Reads the file whole; the file itself is never changed.
Reading read(const QString &path);

// Replaces the file whole (a temporary file in the same folder, then a rename), so that a
// failed write leaves the old snippet as it was. Empty when written, else why not.
QString write(const QString &path, const Snippet &snippet);

} // namespace quillpad::snippets::SnippetFile
