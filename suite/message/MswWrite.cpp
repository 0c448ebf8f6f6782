#include "suite/message/MswFile.h"

#include "suite/message/MswLayoutSizes.h"
#include "suite/message/MswText.h"

#include <QHash>
#include <QtEndian>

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

// The text and the line blocks, with one format-table entry per distinct data string.
struct Body {
    QByteArray text;
    QList<QByteArray> blocks;
    QList<qsizetype> lineEnds; // where each line's CR LF was put
    QList<QByteArray> dataStrings;
    QHash<QByteArray, quint8> entryOf;
};

MswError addPicture(Body &body, const QByteArray &dataString, QByteArray &block)
{
    if (dataString.size() > MaxDataStringLength || dataString.contains('\0'))
        return MswError::DataStringTooLong;
    auto found = body.entryOf.constFind(dataString);
    if (found == body.entryOf.constEnd()) {
        if (body.dataStrings.size() == MaxPictureEntries)
            return MswError::TooManyPictures;
        body.dataStrings.append(dataString);
        found = body.entryOf.insert(dataString, quint8(body.dataStrings.size()));
    }
    body.text.append(char(MessageCell::picture({}).byte));
    block.append(char(*found));
    return MswError::None;
}

MswError addLine(Body &body, const MessageLine &line)
{
    QByteArray block;
    for (const MessageCell &cell : line.cells) {
        if (cell.isPicture()) {
            if (const MswError error = addPicture(body, cell.dataString, block); error != MswError::None)
                return error;
        } else {
            body.text.append(char(cell.byte));
            block.append('\0');
        }
    }
    if (line.endsParagraph) {
        body.text.append(ParagraphMark);
        block.append('\0');
    } else if (!line.cells.isEmpty() && !line.cells.last().isPicture() && line.cells.last().byte == quint8(ParagraphMark)) {
        // It would read back as the end of its paragraph.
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
    Body body;
    for (const MessageLine &line : message.lines) {
        if (const MswError error = addLine(body, line); error != MswError::None)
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
    out += char(body.dataStrings.size() + 1);
    out += message.plainFormat.left(PlainFormatSize).leftJustified(PlainFormatSize, '\0');
    for (const QByteArray &dataString : body.dataStrings)
        out += dataString.leftJustified(DataFieldSize, '\0');
    out += message.rest;
    for (quint8 byte : message.trailer)
        out += char(byte);
    char tabWidth[2];
    qToLittleEndian(message.tabWidth, tabWidth);
    out.append(tabWidth, 2);

    const quint32 sizeHint = quint32(out.size()) + PictureBufferAllowance * quint32(body.dataStrings.size());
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
