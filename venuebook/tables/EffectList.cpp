#include "venuebook/tables/EffectList.h"

#include <iterator>

namespace venuebook::tables {

namespace {

const char *const ShippedEffects[] = {
    "Flash\\c0",      "Hold\\b0",       "Interlock\\n3", "Roll Down\\f0",  "Roll In\\p0",    "Roll Left\\g0",
    "Roll Out\\q0",   "Roll Right\\h0", "Roll Up\\e0",   "Rotate\\a0",     "Scroll\\m0",     "Slide\\n5",
    "Snow\\n2",       "Sparkle\\n1",    "Spray\\n6",     "Starburst\\n7",  "Switch\\n4",     "Twinkle\\n0",
    "Wipe Down\\j0",  "Wipe In\\r0",    "Wipe Left\\k0", "Wipe Out\\s0",   "Wipe Right\\l0", "Wipe Up\\i0",
    "Cycle Color\\nC", "Clock\\v0",     "Explode\\u0",
};

Effect effectOf(const QString &text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('\\'));
    if (slash < 0)
        return {text, text, {}};
    return {text, text.first(slash), text.sliced(slash + 1).first(qMin<qsizetype>(2, text.size() - slash - 1)).toLatin1()};
}

} // namespace

std::optional<QString> shippedEffectText(int id)
{
    const int index = id - FirstEffectId;
    if (index < 0 || index >= int(std::size(ShippedEffects)))
        return std::nullopt;
    return QString::fromLatin1(ShippedEffects[index]);
}

QList<Effect> readEffectList(const std::function<std::optional<QString>(int)> &lookup)
{
    QList<Effect> effects;
    for (int id = FirstEffectId;; ++id) {
        const std::optional<QString> text = lookup(id);
        if (!text)
            return effects;
        effects.append(effectOf(*text));
    }
}

const QList<Effect> &shippedEffects()
{
    static const QList<Effect> effects = readEffectList(shippedEffectText);
    return effects;
}

} // namespace venuebook::tables
