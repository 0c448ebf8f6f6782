#include "venuebook/tables/PackedCodes.h"

namespace venuebook::tables::PackedCodes {

namespace {

constexpr char TwoCharacterLead = 'n';
constexpr char ImpliedSecond = '0';

QList<QByteArray> codesOf(QByteArrayView packed, TableKind kind)
{
    QList<QByteArray> codes;
    for (qsizetype at = 0; at < packed.size(); ++at) {
        const char first = packed[at];
        if (first == TwoCharacterLead) {
            // A lead at the very end has lost its second character: it names no effect.
            if (at + 1 < packed.size())
                codes.append(packed.sliced(at, 2).toByteArray());
            ++at;
        } else if (kind == TableKind::Automode) {
            codes.append(QByteArray(1, first) + ImpliedSecond);
            if (at + 1 < packed.size() && packed[at + 1] == ImpliedSecond)
                ++at;
        } else {
            codes.append(QByteArray(1, first));
        }
    }
    return codes;
}

} // namespace

quint32 itemValue(QByteArrayView code)
{
    quint32 value = code.isEmpty() ? 0 : quint8(code[0]);
    if (code.size() > 1)
        value |= quint32(quint8(code[1])) << 16;
    return value;
}

QByteArray pack(const QList<quint32> &values)
{
    QByteArray packed;
    for (quint32 value : values) {
        packed += char(value & 0xFFFF);
        if (value > 0xFFFF)
            packed += char(value >> 16);
    }
    return packed;
}

QList<Item> unpack(QByteArrayView packed, TableKind kind, const QList<Effect> &effects)
{
    QList<Item> items;
    for (const QByteArray &code : codesOf(packed, kind)) {
        const QString marked = QLatin1Char('\\') + QString::fromLatin1(code);
        for (const Effect &effect : effects) {
            if (effect.text.contains(marked))
                items.append({effect.name, itemValue(code)});
        }
    }
    return items;
}

} // namespace venuebook::tables::PackedCodes
