#include "suite/message/OldMswLayout.h"

#include "suite/message/MswLayoutSizes.h"

namespace suite::message::msw {

namespace {

// Where each field of the old entry 0 goes in the current one; the bytes between stay zero.
struct Moved {
    qsizetype size;
    qsizetype to;
};
constexpr Moved OldPlainFormatFields[] = {
    {2, 0}, {2, 4}, {81, 8}, {1, 272}, {2, 273}, {4, 277}, {2, 281}, {2, 285}, {2, 289}, {40, 293},
};

} // namespace

QByteArray convertOldPlainFormat(QByteArrayView old)
{
    QByteArray entry(PlainFormatSize, '\0');
    qsizetype from = 0;
    for (const Moved &field : OldPlainFormatFields) {
        for (qsizetype i = 0; i < field.size && from + i < old.size(); ++i)
            entry[field.to + i] = old[from + i];
        from += field.size;
    }
    entry[313] = 1;
    return entry;
}

bool skipOldClosingParts(MswCursor &cursor, qsizetype lineCount)
{
    quint32 records = 0;
    return cursor.skip(1) && cursor.skip(2 * qint64(lineCount)) && cursor.skip(1) && cursor.number(2, records)
           && cursor.skip(12 * qint64(records));
}

} // namespace suite::message::msw
