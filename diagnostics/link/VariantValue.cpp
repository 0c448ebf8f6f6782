#include "diagnostics/link/VariantValue.h"

#include "platform/Cp1252.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace diagnostics {

namespace {

qint32 scalarTypeOf(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Short: return vbInteger;
    case QMetaType::Int: return vbLong;
    case QMetaType::Float: return vbSingle;
    case QMetaType::Double: return vbDouble;
    case QMetaType::QString: return vbString;
    case QMetaType::Bool: return vbBoolean;
    case QMetaType::UChar: return vbByte;
    default: break;
    }
    if (type == QMetaType::fromType<Currency>())
        return vbCurrency;
    if (type == QMetaType::fromType<OleDate>())
        return vbDate;
    return vbUnsupported;
}

qint32 arrayTypeOf(QMetaType type)
{
    if (type == QMetaType::fromType<QList<qint16>>())
        return vbArray + vbInteger;
    if (type == QMetaType::fromType<QList<qint32>>())
        return vbArray + vbLong;
    if (type == QMetaType::fromType<QList<float>>())
        return vbArray + vbSingle;
    if (type == QMetaType::fromType<QList<double>>())
        return vbArray + vbDouble;
    if (type == QMetaType::fromType<QList<Currency>>())
        return vbArray + vbCurrency;
    if (type == QMetaType::fromType<QList<OleDate>>())
        return vbArray + vbDate;
    if (type == QMetaType::fromType<QList<bool>>())
        return vbArray + vbBoolean;
    if (type == QMetaType::fromType<QStringList>())
        return vbArray + vbString;
    if (type == QMetaType::fromType<QByteArray>())
        return vbArray + vbByte;
    return vbUnsupported;
}

// Size in bytes of one element of a numeric type.
qsizetype sizeOf(qint32 type)
{
    switch (type) {
    case vbInteger: return 2;
    case vbLong: return 4;
    case vbSingle: return 4;
    case vbDouble: return 8;
    case vbCurrency: return 8;
    case vbDate: return 8;
    case vbBoolean: return 2;
    case vbByte: return 1;
    default: return 0;
    }
}

template <typename T>
void append(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    out.append(bytes, sizeof(T));
}

void appendNumber(QByteArray &out, qint32 type, const QVariant &v)
{
    switch (type) {
    case vbInteger: append<qint16>(out, v.value<qint16>()); break;
    case vbLong: append<qint32>(out, v.value<qint32>()); break;
    case vbSingle: append<quint32>(out, std::bit_cast<quint32>(v.value<float>())); break;
    case vbDouble: append<quint64>(out, std::bit_cast<quint64>(v.value<double>())); break;
    case vbCurrency: append<qint64>(out, v.value<Currency>().scaled); break;
    case vbDate: append<quint64>(out, std::bit_cast<quint64>(v.value<OleDate>().value)); break;
    case vbBoolean: append<qint16>(out, v.value<bool>() ? qint16(-1) : qint16(0)); break;
    case vbByte: out.append(char(v.value<quint8>())); break;
    default: break;
    }
}

template <typename T>
void appendAll(QByteArray &out, qint32 type, const QVariant &array)
{
    for (const T &element : array.value<QList<T>>())
        appendNumber(out, type, QVariant::fromValue(element));
}

// A little-endian number from up to its size of bytes; missing high bytes are 0.
quint64 littleEndian(QByteArrayView bytes, qsizetype size)
{
    quint64 value = 0;
    const qsizetype count = std::min(size, bytes.size());
    for (qsizetype i = 0; i < count; ++i)
        value |= quint64(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return value;
}

QVariant numberFrom(qint32 type, QByteArrayView bytes)
{
    const quint64 v = littleEndian(bytes, sizeOf(type));
    switch (type) {
    case vbInteger: return QVariant::fromValue(qint16(quint16(v)));
    case vbLong: return QVariant::fromValue(qint32(quint32(v)));
    case vbSingle: return QVariant::fromValue(std::bit_cast<float>(quint32(v)));
    case vbDouble: return QVariant::fromValue(std::bit_cast<double>(v));
    case vbCurrency: return QVariant::fromValue(Currency{qint64(v)});
    case vbDate: return QVariant::fromValue(OleDate{std::bit_cast<double>(v)});
    case vbBoolean: return QVariant::fromValue(quint16(v) != 0);
    case vbByte: return QVariant::fromValue(quint8(v));
    default: return QVariant();
    }
}

template <typename T>
QVariant arrayFrom(qint32 type, QByteArrayView bytes)
{
    const qsizetype size = sizeOf(type);
    QList<T> list;
    for (qsizetype at = 0; at < bytes.size(); at += size)
        list.append(numberFrom(type, bytes.sliced(at)).template value<T>());
    return QVariant::fromValue(list);
}

QStringList splitText(const QString &text)
{
    QString end;
    if (text.contains(u"\r\n"))
        end = QStringLiteral("\r\n");
    else if (text.contains(u'\n'))
        end = QStringLiteral("\n");
    else if (text.contains(u'\r'))
        end = QStringLiteral("\r");
    else
        end = QString(QChar(0));
    return text.split(end);
}

} // namespace

qint32 variantTypeOf(const QVariant &value)
{
    if (!value.isValid())
        return vbEmpty;
    const qint32 scalar = scalarTypeOf(value.metaType());
    return scalar != vbUnsupported ? scalar : arrayTypeOf(value.metaType());
}

std::optional<QByteArray> valueBytes(const QVariant &value, const QString &lineEnd)
{
    const qint32 type = variantTypeOf(value);
    QByteArray out;
    switch (type) {
    case vbInteger: case vbLong: case vbSingle: case vbDouble:
    case vbCurrency: case vbDate: case vbBoolean: case vbByte:
        appendNumber(out, type, value);
        return out;
    case vbString:
        return platform::Cp1252::fromUnicode(value.toString());
    case vbArray + vbInteger: appendAll<qint16>(out, vbInteger, value); return out;
    case vbArray + vbLong: appendAll<qint32>(out, vbLong, value); return out;
    case vbArray + vbSingle: appendAll<float>(out, vbSingle, value); return out;
    case vbArray + vbDouble: appendAll<double>(out, vbDouble, value); return out;
    case vbArray + vbCurrency: appendAll<Currency>(out, vbCurrency, value); return out;
    case vbArray + vbDate: appendAll<OleDate>(out, vbDate, value); return out;
    case vbArray + vbBoolean: appendAll<bool>(out, vbBoolean, value); return out;
    case vbArray + vbString:
        return platform::Cp1252::fromUnicode(value.toStringList().join(lineEnd));
    case vbArray + vbByte:
        return value.toByteArray();
    default:
        return std::nullopt;
    }
}

bool isReceivableType(qint32 type)
{
    switch (type) {
    case vbInteger: case vbLong: case vbSingle: case vbDouble: case vbCurrency:
    case vbDate: case vbString: case vbBoolean: case vbByte:
    case vbArray + vbInteger: case vbArray + vbLong: case vbArray + vbSingle:
    case vbArray + vbDouble: case vbArray + vbCurrency: case vbArray + vbDate:
    case vbArray + vbBoolean: case vbArray + vbString: case vbArray + vbByte:
        return true;
    default:
        return false;
    }
}

QVariant valueFromBytes(qint32 type, QByteArrayView bytes, qsizetype &taken)
{
    taken = bytes.size();
    switch (type) {
    case vbInteger: case vbLong: case vbSingle: case vbDouble:
    case vbCurrency: case vbDate: case vbBoolean: case vbByte:
        taken = std::min(sizeOf(type), bytes.size());
        return numberFrom(type, bytes);
    case vbString:
        return platform::Cp1252::toUnicode(bytes);
    case vbArray + vbInteger: return arrayFrom<qint16>(vbInteger, bytes);
    case vbArray + vbLong: return arrayFrom<qint32>(vbLong, bytes);
    case vbArray + vbSingle: return arrayFrom<float>(vbSingle, bytes);
    case vbArray + vbDouble: return arrayFrom<double>(vbDouble, bytes);
    case vbArray + vbCurrency: return arrayFrom<Currency>(vbCurrency, bytes);
    case vbArray + vbDate: return arrayFrom<OleDate>(vbDate, bytes);
    case vbArray + vbBoolean: return arrayFrom<bool>(vbBoolean, bytes);
    case vbArray + vbString: return splitText(platform::Cp1252::toUnicode(bytes));
    case vbArray + vbByte: return bytes.toByteArray();
    default:
        taken = 0;
        return QVariant();
    }
}

} // namespace diagnostics
