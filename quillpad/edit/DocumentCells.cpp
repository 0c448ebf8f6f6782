#include "quillpad/edit/DocumentCells.h"

#include "quillpad/edit/CodePictureFormat.h"
#include "platform/Cp1252.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quillpad::edit {

using suite::message::MessageCell;
using suite::message::MessageLine;

namespace {

void appendCells(QList<MessageCell> &cells, const QString &text, const QTextCharFormat &format)
{
    if (isPicture(format)) {
        MessageCell picture = MessageCell::picture(pictureDataString(format));
        picture.byte = pictureByte(format);
        for (qsizetype i = 0; i < text.size(); ++i)
            cells.append(picture);
        return;
    }
    const quint8 entry = formatEntry(format);
    if (const std::optional<quint8> raw = rawByte(format)) {
        for (qsizetype i = 0; i < text.size(); ++i)
            cells.append(MessageCell::character(*raw, entry));
        return;
    }
    for (char byte : platform::Cp1252::fromUnicode(text))
        cells.append(MessageCell::character(quint8(byte), entry));
}

// Plain characters of one format entry, inserted together.
struct PlainRun {
    QByteArray bytes;
    quint8 entry = 0;

    void insertAt(QTextCursor &cursor)
    {
        if (bytes.isEmpty())
            return;
        cursor.insertText(platform::Cp1252::toUnicode(bytes), withFormatEntry(plainFormat(), entry));
        bytes.clear();
    }
};

void insertCells(QTextCursor &cursor, const QList<MessageCell> &cells)
{
    PlainRun run;
    for (const MessageCell &cell : cells) {
        if (!cell.isPicture() && !needsRawByte(cell.byte)) {
            if (cell.format != run.entry)
                run.insertAt(cursor);
            run.entry = cell.format;
            run.bytes += char(cell.byte);
            continue;
        }
        run.insertAt(cursor);
        if (cell.isPicture())
            cursor.insertText(QString(QChar::ObjectReplacementCharacter), pictureFormat(cell.dataString, cell.byte));
        else
            cursor.insertText(QString(QChar::ReplacementCharacter), withFormatEntry(rawByteFormat(cell.byte), cell.format));
    }
    run.insertAt(cursor);
}

} // namespace

QList<MessageLine> linesBetween(const QTextDocument &document, int from, int to)
{
    QList<MessageLine> lines;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        MessageLine line;
        line.endsParagraph = endsParagraph(block.blockFormat());
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (start < end)
                appendCells(line.cells, fragment.text().mid(start - fragment.position(), end - start),
                            fragment.charFormat());
        }
        lines.append(std::move(line));
    }
    return lines;
}

QList<MessageLine> allLines(const QTextDocument &document)
{
    if (standsForNoLine(document.firstBlock()))
        return {};
    return linesBetween(document, 0, document.characterCount() - 1);
}

void insertLines(QTextCursor &cursor, const QList<MessageLine> &lines)
{
    const QTextBlockFormat original = cursor.blockFormat();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            const QTextBlockFormat ended = withEndsParagraph(original, lines[i - 1].endsParagraph);
            if (ended != cursor.blockFormat())
                cursor.setBlockFormat(ended);
            cursor.insertBlock(original, plainFormat());
        }
        insertCells(cursor, lines[i].cells);
    }
}

QList<MessageLine> plainLines(const QList<QByteArray> &lines)
{
    QList<MessageLine> out;
    out.reserve(lines.size());
    for (const QByteArray &bytes : lines) {
        MessageLine line;
        line.cells.reserve(bytes.size());
        for (char byte : bytes)
            line.cells.append(MessageCell::character(quint8(byte)));
        out.append(std::move(line));
    }
    return out;
}

QSet<QByteArray> documentDataStrings(const QTextDocument &document)
{
    QSet<QByteArray> dataStrings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (isPicture(format))
                dataStrings.insert(pictureDataString(format));
        }
    }
    return dataStrings;
}

QSet<QByteArray> dataStringsOf(const QList<MessageLine> &lines)
{
    QSet<QByteArray> dataStrings;
    for (const MessageLine &line : lines) {
        for (const MessageCell &cell : line.cells) {
            if (cell.isPicture())
                dataStrings.insert(cell.dataString);
        }
    }
    return dataStrings;
}

QString plainTextOf(const QList<MessageLine> &lines)
{
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        QByteArray bytes;
        for (const MessageCell &cell : lines[i].cells) {
            if (!cell.isPicture())
                bytes += char(cell.byte);
        }
        text += platform::Cp1252::toUnicode(bytes);
    }
    return text;
}

} // namespace quillpad::edit
