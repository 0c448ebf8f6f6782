#include "quillpad/edit/cells/CellClipboardFormat.h"

#include "quillpad/edit/cells/EditRefusal.h"
#include "suite/message/MswCursor.h"

#include <QtEndian>

namespace quillpad::edit {

using suite::message::MessageCell;
using suite::message::MessageLine;

namespace {

constexpr QByteArrayView Magic("TLMC");
constexpr char Version = 1;
constexpr quint8 ParagraphFlag = 0x01;
constexpr qsizetype LineHeaderSize = 5; // flag byte and cell count
constexpr qsizetype CellHeaderSize = 3; // byte and data string length

void appendNumber(QByteArray &out, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        out += char(value >> (8 * i));
}

} // namespace

QByteArray encodeCells(const QList<MessageLine> &lines)
{
    QByteArray out;
    out += Magic;
    out += Version;
    appendNumber(out, quint32(lines.size()), 4);
    for (const MessageLine &line : lines) {
        out += char(line.endsParagraph ? ParagraphFlag : 0);
        appendNumber(out, quint32(line.cells.size()), 4);
        for (const MessageCell &cell : line.cells) {
            out += char(cell.byte);
            appendNumber(out, quint32(cell.dataString.size()), 2);
            out += cell.dataString;
        }
    }
    return out;
}

std::optional<QList<MessageLine>> decodeCells(QByteArrayView bytes)
{
    suite::message::msw::MswCursor cursor(bytes, 0, bytes.size());
    QByteArrayView magic;
    quint32 version = 0;
    quint32 lineCount = 0;
    if (!cursor.take(Magic.size(), magic) || magic != Magic || !cursor.number(1, version) || version != 1
        || !cursor.number(4, lineCount) || !cursor.fits(qint64(lineCount) * LineHeaderSize))
        return std::nullopt;

    QList<MessageLine> lines;
    lines.reserve(lineCount);
    for (quint32 l = 0; l < lineCount; ++l) {
        quint32 flags = 0;
        quint32 cellCount = 0;
        if (!cursor.number(1, flags) || (flags & ~ParagraphFlag) || !cursor.number(4, cellCount)
            || !cursor.fits(qint64(cellCount) * CellHeaderSize))
            return std::nullopt;
        MessageLine line;
        line.endsParagraph = flags & ParagraphFlag;
        line.cells.reserve(cellCount);
        for (quint32 c = 0; c < cellCount; ++c) {
            quint32 byte = 0;
            quint32 length = 0;
            QByteArrayView dataString;
            if (!cursor.number(1, byte) || !cursor.number(2, length) || !cursor.take(length, dataString)
                || (length != 0 && dataStringRefusal(dataString) != EditRefusal::None))
                return std::nullopt;
            line.cells.append({quint8(byte), dataString.toByteArray()});
        }
        lines.append(std::move(line));
    }
    if (cursor.at() != bytes.size())
        return std::nullopt;
    return lines;
}

} // namespace quillpad::edit
