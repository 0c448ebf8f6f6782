#include "suite/message/MswFile.h"

// The message that a file's structure holds: the cells of each line with their data strings.
namespace suite::message {

namespace {

constexpr char ParagraphMark = char(0xB6);

MessageRead failure(MswError error, qsizetype at)
{
    return {std::nullopt, error, at};
}

} // namespace

QList<quint8> cellFormats(const MswStructure::Line &line)
{
    QList<quint8> formats(line.text.size(), 0);
    if (line.formats.size() == 1) {
        // One index for the whole line, up to the first CR or paragraph mark.
        for (qsizetype i = 0; i < line.text.size(); ++i) {
            if (line.text[i] == '\r' || line.text[i] == ParagraphMark)
                break;
            formats[i] = quint8(line.formats[0]);
        }
        return formats;
    }
    const qsizetype indexed = qMin(line.text.size(), line.formats.size());
    for (qsizetype i = 0; i < indexed; ++i)
        formats[i] = quint8(line.formats[i]);
    return formats;
}

MessageRead messageOf(const MswStructure &file)
{
    Message message;
    QList<MswStructure::Line> lines = file.lines;
    if (!file.unterminatedText.isEmpty())
        lines.append({file.unterminatedText, {}});

    for (const MswStructure::Line &line : lines) {
        const QList<quint8> formats = cellFormats(line);
        qsizetype cells = line.text.size();
        MessageLine out;
        out.endsParagraph = cells > 0 && line.text[cells - 1] == ParagraphMark && formats[cells - 1] == 0;
        if (out.endsParagraph)
            --cells;
        for (qsizetype i = 0; i < cells; ++i) {
            const quint8 byte = quint8(line.text[i]);
            const quint8 index = formats[i];
            if (index == 0) {
                out.cells.append(MessageCell::character(byte));
                continue;
            }
            if (index > file.dataStrings.size()) {
                const qsizetype at = line.formatsAt < 0 ? -1 : line.formatsAt + (line.formats.size() == 1 ? 0 : i);
                return failure(MswError::BadFormatIndex, at);
            }
            const QByteArray &dataString = file.dataStrings[index - 1];
            // An entry without a data string holds no picture: its characters are plain ones.
            out.cells.append(dataString.isEmpty() ? MessageCell::character(byte, index)
                                                  : MessageCell{byte, dataString, 0});
        }
        message.lines.append(std::move(out));
    }

    message.uninterpretedByte = file.uninterpretedByte;
    message.plainFormat = file.plainFormat;
    message.formatTable = file.dataStrings;
    message.rest = file.rest;
    message.trailer = file.trailer;
    message.tabWidth = file.tabWidth;
    return {std::move(message), MswError::None, -1};
}

MessageRead readMessage(QByteArrayView bytes)
{
    const MswParse parsed = parseMsw(bytes);
    if (!parsed.file)
        return failure(parsed.error, parsed.errorAt);
    return messageOf(*parsed.file);
}

} // namespace suite::message
