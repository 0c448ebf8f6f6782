#pragma once

#include "venuebook/tables/EffectList.h"
#include "venuebook/tables/TableKind.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The packed code string of a table: its effect codes one after another, the whole content
// of an automode or tune file's one archived string.
namespace venuebook::tables::PackedCodes {

// A code as a list item carries it: first character in the low 16 bits, second (or 0) in the
// high 16 bits.
quint32 itemValue(QByteArrayView code);

struct Item {
    QString name;
    quint32 value = 0;
    bool operator==(const Item &) const = default;
};

// Each item's first character and, when it has one, its second.
QByteArray pack(const QList<quint32> &values);

// The items a packed string stands for. An automode code is "n" and the next character, or
// any other character with an implied "0" (a written "0" after it is skipped); a tune code is
// "n" and the next character, or any other character alone. Each code adds every effect whose
// text holds a backslash followed by the code; a code that matches none adds nothing.
QList<Item> unpack(QByteArrayView packed, TableKind kind, const QList<Effect> &effects);

} // namespace venuebook::tables::PackedCodes
