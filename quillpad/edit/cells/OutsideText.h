#pragma once

#include <QByteArray>
#include <QList>
#include <QStringView>

#include <optional>

// Text that arrives from outside the editor (typed, pasted or dropped from another program):
// plain Windows-1252 text, one byte string per line.
namespace quillpad::edit {

// The text's lines, split at CR LF, CR and LF, each in Windows-1252 with "?" for a character
// the code page lacks. Nothing when the text holds the paragraph mark 0xB6 ("¶"): it marks
// the ends of paragraphs in a message file and is refused as a character.
std::optional<QList<QByteArray>> outsideTextLines(QStringView text);

inline constexpr char ParagraphMark = char(0xB6);

} // namespace quillpad::edit
