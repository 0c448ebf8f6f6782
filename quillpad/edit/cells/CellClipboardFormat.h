#pragma once

#include "suite/message/MessageModel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// The editor's private clipboard format: a piece of a message as lines of cells, so that copy,
// cut, paste and drag keep the data strings of the code pictures. Any program can put bytes
// under this type on the clipboard, so the reader trusts nothing.
//
// Layout: "TLMC", a version byte (1), u32 LE line count, then per line a flag byte (bit 0: a
// paragraph break follows the line), u32 LE cell count, and per cell its byte and a u16 LE
// data string length (0 for a plain character) followed by the data string.
namespace quillpad::edit {

inline constexpr auto CellMimeType = "application/x-tarselink-message-cells";

// Between two lines of a piece there is a line break; whether it also ends a paragraph is the
// endsParagraph of the line before it. The last line's endsParagraph is not used.
QByteArray encodeCells(const QList<suite::message::MessageLine> &lines);

// Nothing for bytes that are not a piece of a message: a wrong magic or version, a count the
// bytes cannot hold, a data string that is longer than a picture may carry or holds a NUL,
// bytes left over.
std::optional<QList<suite::message::MessageLine>> decodeCells(QByteArrayView bytes);

} // namespace quillpad::edit
