#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace venuebook::tables {

// One display effect a table may hold: its string-table text "<name>\<code>", split.
struct Effect {
    QString text;
    QString name;
    QByteArray code; // the two characters after the backslash
};

// The first string-table id of the effect list.
inline constexpr int FirstEffectId = 10000;

// The shipped string-table text of an effect id; nothing past the last one.
std::optional<QString> shippedEffectText(int id);

// The effects from FirstEffectId upward, until the first id `lookup` has no text for.
QList<Effect> readEffectList(const std::function<std::optional<QString>(int)> &lookup);

// The shipped effect list.
const QList<Effect> &shippedEffects();

} // namespace venuebook::tables
