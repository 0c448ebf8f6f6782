#include "suite/message/MswFile.h"

#include "suite/message/MswCursor.h"
#include "suite/message/MswLayoutSizes.h"
#include "suite/message/MswText.h"
#include "suite/message/OldMswLayout.h"

// The structural reader of both layouts: every part is taken only when the bytes hold it.
namespace suite::message {

namespace {

using namespace msw;

constexpr QByteArrayView CurrentMagic("msw ", 4);
constexpr QByteArrayView OldMagic("msw\0", 4);

// What differs between the layouts up to the end of the format table.
struct LayoutParts {
    int lengthSize;         // of a line block's length
    qsizetype plainFormatSize;
    qsizetype entrySize;    // of a picture entry's data string field
};
constexpr LayoutParts CurrentParts{4, PlainFormatSize, DataFieldSize};
constexpr LayoutParts OldParts{2, OldPlainFormatSize, OldEntrySize};

MswParse failure(MswError error, qsizetype at)
{
    return {std::nullopt, error, at};
}

quint32 u32At(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

// A data string field holds NUL-terminated text; a field without a NUL gives its first
// MaxDataStringLength bytes.
QByteArray dataStringOfField(QByteArrayView field)
{
    const QByteArrayView text = field.first(qMin(field.size(), MaxDataStringLength));
    const qsizetype nul = text.indexOf('\0');
    return (nul < 0 ? text : text.first(nul)).toByteArray();
}

void splitLines(QByteArrayView bytes, qsizetype from, const TextScan &scan, MswStructure &file)
{
    qsizetype lineStart = from;
    for (qsizetype crAt : scan.lineEnds) {
        file.lines.append({bytes.sliced(lineStart, crAt - lineStart).toByteArray(), {}});
        lineStart = crAt + 2;
    }
    const qsizetype markerAt = scan.end - HeaderMarker.size();
    file.unterminatedText = bytes.sliced(lineStart, markerAt - lineStart).toByteArray();
}

} // namespace

MswParse parseMsw(QByteArrayView bytes)
{
    if (bytes.size() < CurrentMagic.size()) {
        // A file cut inside its magic.
        const bool magicSoFar = CurrentMagic.startsWith(bytes);
        return failure(magicSoFar ? MswError::Truncated : MswError::UnexpectedFormat, 0);
    }
    MswStructure file;
    const QByteArrayView magic = bytes.first(CurrentMagic.size());
    if (magic == CurrentMagic)
        file.layout = MswLayout::Current;
    else if (magic == OldMagic)
        file.layout = MswLayout::Old;
    else
        return failure(MswError::UnexpectedFormat, 0);
    const LayoutParts &parts = file.layout == MswLayout::Current ? CurrentParts : OldParts;

    if (bytes.size() < HeaderSize)
        return failure(MswError::Truncated, CurrentMagic.size());
    file.sizeHint = u32At(bytes, CurrentMagic.size());

    const TextScan scan = scanText(bytes, HeaderSize);
    if (scan.end < 0)
        return failure(MswError::Truncated, HeaderSize);
    splitLines(bytes, HeaderSize, scan, file);

    // Everything up to the trailer; the trailer is the file's last bytes, whatever comes before.
    MswCursor cursor(bytes, scan.end, qMax<qsizetype>(scan.end, bytes.size() - TrailerSize));
    for (MswStructure::Line &line : file.lines) {
        const qsizetype blockAt = cursor.at();
        quint32 length = 0;
        QByteArrayView formats;
        if (!cursor.number(parts.lengthSize, length) || !cursor.take(length, formats))
            return failure(MswError::Truncated, blockAt);
        line.formats = formats.toByteArray();
        line.formatsAt = blockAt + parts.lengthSize;
    }

    const qsizetype countsAt = cursor.at();
    quint32 uninterpreted = 0;
    quint32 count = 0;
    if (!cursor.number(1, uninterpreted) || !cursor.number(1, count))
        return failure(MswError::Truncated, countsAt);
    file.uninterpretedByte = quint8(uninterpreted);
    if (count == 0)
        return failure(MswError::BadFormatIndex, countsAt + 1);

    const qsizetype plainAt = cursor.at();
    QByteArrayView plain;
    if (!cursor.take(parts.plainFormatSize, plain))
        return failure(MswError::Truncated, plainAt);
    file.plainFormat = file.layout == MswLayout::Current ? plain.toByteArray() : convertOldPlainFormat(plain);

    for (quint32 entry = 1; entry < count; ++entry) {
        const qsizetype entryAt = cursor.at();
        QByteArrayView field;
        if (!cursor.take(parts.entrySize, field))
            return failure(MswError::Truncated, entryAt);
        file.dataStrings.append(dataStringOfField(field));
    }

    if (file.layout == MswLayout::Old) {
        if (!skipOldClosingParts(cursor, file.lines.size()))
            return failure(MswError::Truncated, cursor.at());
    } else {
        QByteArrayView rest;
        cursor.take(bytes.size() - TrailerSize - cursor.at(), rest);
        file.rest = rest.toByteArray();
    }

    if (bytes.size() - TrailerSize < cursor.at())
        return failure(MswError::Truncated, cursor.at());
    const QByteArrayView trailer = bytes.last(TrailerSize);
    for (int i = 0; i < 4; ++i)
        file.trailer[i] = quint8(trailer[i]);
    file.tabWidth = qFromLittleEndian<quint16>(trailer.data() + 4);
    return {std::move(file), MswError::None, -1};
}

} // namespace suite::message
