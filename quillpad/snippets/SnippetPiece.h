#pragma once

#include <QByteArray>
#include <QList>

namespace quillpad::snippets {

// One element of a snippet: a plain character, a paragraph break or a code picture.
struct SnippetPiece {
    enum class Kind { Character, ParagraphBreak, Picture };

    Kind kind = Kind::Character;
    quint8 byte = 0;       // a character's Windows-1252 byte
    QByteArray dataString; // a picture's data string

    static SnippetPiece character(quint8 byte) { return {Kind::Character, byte, {}}; }
    static SnippetPiece paragraphBreak() { return {Kind::ParagraphBreak, 0, {}}; }
    static SnippetPiece picture(QByteArray dataString) { return {Kind::Picture, 0, std::move(dataString)}; }

    friend bool operator==(const SnippetPiece &, const SnippetPiece &) = default;
};

// A piece of message as a snippet file keeps it, in order.
using Snippet = QList<SnippetPiece>;

} // namespace quillpad::snippets
