#include "suite/message/MswFile.h"

#include "suite/message/MswLayoutSizes.h"
#include "suite/message/MswText.h"

#include <QHash>
#include <QSet>
#include <QtEndian>

#include <algorithm>

// The writer of the current layout.
namespace suite::message {

namespace {

using namespace msw;

constexpr char ParagraphMark = char(0xB6);

void appendU32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

bool unwritableDataString(const QByteArray &dataString)
{
    return dataString.size() > MaxDataStringLength || dataString.contains('\0');
}

// The format table as it is written: the message's own entries in their places, then one entry
// for each data string of a new picture. Only when that would hold too many are the message's
// entries that nothing uses any more left out.
struct FormatTable {
    QList<QByteArray> entries;
    QHash<QByteArray, quint8> pictureEntry; // the first entry of each data string
    QList<quint8> keptAs;                   // each of the message's entries: its number, 0 when left out

    // The entry a cell is written with.
    quint8 entryOf(const MessageCell &cell) const
    {
        if (cell.isPicture())
            return pictureEntry.value(cell.dataString);
        return cell.format > 0 && cell.format <= keptAs.size() ? keptAs[cell.format - 1] : 0;
    }
};

MswError buildTable(const Message &message, FormatTable &table)
{
    const QList<QByteArray> &own = message.formatTable;
    const QSet<QByteArray> ownStrings(own.cbegin(), own.cend());
    QSet<QByteArray> pictures;
    QList<QByteArray> added;
    QSet<int> plainEntries;
    for (const MessageLine &line : message.lines) {
        for (const MessageCell &cell : line.cells) {
            if (cell.isPicture()) {
                if (unwritableDataString(cell.dataString))
                    return MswError::DataStringTooLong;
                if (!ownStrings.contains(cell.dataString) && !pictures.contains(cell.dataString))
                    added.append(cell.dataString);
                pictures.insert(cell.dataString);
            } else if (cell.format > 0 && cell.format <= own.size() && own[cell.format - 1].isEmpty()) {
                plainEntries.insert(cell.format);
            }
        }
    }
    const bool compact = own.size() + added.size() > MaxPictureEntries;
    table.keptAs.fill(0, own.size());
    for (qsizetype i = 0; i < own.size(); ++i) {
        const QByteArray &dataString = own[i];
        if (unwritableDataString(dataString))
            return MswError::DataStringTooLong;
        const bool used = dataString.isEmpty() ? plainEntries.contains(int(i + 1))
                                               : pictures.contains(dataString) && !table.pictureEntry.contains(dataString);
        if (compact && !used)
            continue;
        if (table.entries.size() == MaxPictureEntries)
            return MswError::TooManyPictures;
        table.entries.append(dataString);
        const quint8 number = quint8(table.entries.size());
        if (!dataString.isEmpty() && !table.pictureEntry.contains(dataString))
            table.pictureEntry.insert(dataString, number);
        // Only an entry without a picture formats plain characters.
        if (dataString.isEmpty())
            table.keptAs[i] = number;
    }
    for (const QByteArray &dataString : added) {
        if (table.entries.size() == MaxPictureEntries)
            return MswError::TooManyPictures;
        table.entries.append(dataString);
        table.pictureEntry.insert(dataString, quint8(table.entries.size()));
    }
    return MswError::None;
}

// The text and the line blocks.
struct Body {
    QByteArray text;
    QList<QByteArray> blocks;
    QList<qsizetype> lineEnds; // where each line's CR LF was put
};

MswError addLine(Body &body, const FormatTable &table, const MessageLine &line)
{
    QByteArray block;
    quint8 lastEntry = 0;
    for (const MessageCell &cell : line.cells) {
        lastEntry = table.entryOf(cell);
        body.text.append(char(cell.isPicture() ? MessageCell::picture({}).byte : cell.byte));
        block.append(char(lastEntry));
    }
    if (line.endsParagraph) {
        body.text.append(ParagraphMark);
        block.append('\0');
    } else if (!line.cells.isEmpty() && !line.cells.last().isPicture() && line.cells.last().byte == quint8(ParagraphMark)
               && (lastEntry == 0 || line.cells.size() == 1)) {
        // It would read back as the end of its paragraph: a block of one index is the whole
        // line's only up to its paragraph mark.
        return MswError::UnwritableText;
    } else if (line.cells.size() == 1 && lastEntry != 0 && line.cells.first().byte == '\r') {
        // Its one index would not reach the CR, which would read back in entry 0.
        return MswError::UnwritableText;
    }
    body.lineEnds.append(body.text.size());
    body.text.append("\r\n");
    body.blocks.append(block);
    return MswError::None;
}

// The text must end at our marker, with a line break where we put one and nowhere else.
bool readsBackAsWritten(const Body &body)
{
    const TextScan scan = scanText(body.text, 0);
    return scan.end == body.text.size() && scan.lineEnds == body.lineEnds;
}

MessageWrite refused(MswError error)
{
    return {{}, error};
}

} // namespace

MessageWrite writeMessage(const Message &message)
{
    FormatTable table;
    if (const MswError error = buildTable(message, table); error != MswError::None)
        return refused(error);
    Body body;
    for (const MessageLine &line : message.lines) {
        if (const MswError error = addLine(body, table, line); error != MswError::None)
            return refused(error);
    }
    body.text.append(HeaderMarker.data(), HeaderMarker.size());
    if (!readsBackAsWritten(body))
        return refused(MswError::UnwritableText);

    QByteArray out("msw ");
    appendU32(out, 0); // the size hint, known at the end
    out += body.text;
    for (const QByteArray &block : body.blocks) {
        appendU32(out, quint32(block.size()));
        out += block;
    }
    out += char(message.uninterpretedByte);
    out += char(table.entries.size() + 1);
    out += message.plainFormat.left(PlainFormatSize).leftJustified(PlainFormatSize, '\0');
    for (const QByteArray &dataString : table.entries)
        out += dataString.leftJustified(DataFieldSize, '\0');
    out += message.rest;
    for (quint8 byte : message.trailer)
        out += char(byte);
    char tabWidth[2];
    qToLittleEndian(message.tabWidth, tabWidth);
    out.append(tabWidth, 2);

    const auto pictureEntries = std::count_if(table.entries.cbegin(), table.entries.cend(),
                                              [](const QByteArray &dataString) { return !dataString.isEmpty(); });
    const quint32 sizeHint = quint32(out.size()) + PictureBufferAllowance * quint32(pictureEntries);
    qToLittleEndian(sizeHint, out.data() + 4);
    return {out, MswError::None};
}

Message asWritten(Message message)
{
    const quint8 blank = MessageCell::picture({}).byte;
    for (MessageLine &line : message.lines) {
        for (MessageCell &cell : line.cells) {
            if (cell.isPicture())
                cell.byte = blank;
        }
    }
    return message;
}

} // namespace suite::message
