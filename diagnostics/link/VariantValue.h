#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The values the socket object sends and receives, with the Automation type codes that
// name them, and their byte forms (every number low byte first).
namespace diagnostics {

// A currency amount: the value times 10000 as a 64-bit integer.
struct Currency {
    qint64 scaled = 0;
    friend bool operator==(const Currency &, const Currency &) = default;
};

// A date as its 64-bit floating-point day count.
struct OleDate {
    double value = 0;
    friend bool operator==(const OleDate &, const OleDate &) = default;
};

// Type codes. A one-dimensional array of a type adds vbArray (vbArray + vbByte = 8209).
constexpr qint32 vbEmpty = 0;
constexpr qint32 vbInteger = 2;  // qint16
constexpr qint32 vbLong = 3;     // qint32
constexpr qint32 vbSingle = 4;   // float
constexpr qint32 vbDouble = 5;   // double
constexpr qint32 vbCurrency = 6; // Currency
constexpr qint32 vbDate = 7;     // OleDate
constexpr qint32 vbString = 8;   // QString
constexpr qint32 vbBoolean = 11; // bool
constexpr qint32 vbByte = 17;    // quint8
constexpr qint32 vbArray = 8192; // QList of the element type; QStringList; QByteArray for bytes
constexpr qint32 vbUnsupported = -1;

// The type code of what a variant holds: vbEmpty for an invalid variant, vbUnsupported
// for a type outside the list above.
qint32 variantTypeOf(const QVariant &value);

// The bytes a value is sent as; nothing for an unsupported type. Text goes out in the
// Windows-1252 code page, one byte per character; the texts of a QStringList joined with
// `lineEnd` between them.
std::optional<QByteArray> valueBytes(const QVariant &value, const QString &lineEnd);

// Whether valueFromBytes takes the type.
bool isReceivableType(qint32 type);

// A value of `type` from received bytes (not empty, of a receivable type). A number takes
// its size at most, missing high bytes being 0; text, arrays and bytes take everything.
// `taken` receives the number of bytes used.
QVariant valueFromBytes(qint32 type, QByteArrayView bytes, qsizetype &taken);

} // namespace diagnostics

Q_DECLARE_METATYPE(diagnostics::Currency)
Q_DECLARE_METATYPE(diagnostics::OleDate)
