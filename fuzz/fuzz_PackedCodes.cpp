// The packed code string of an automode or tune file, read as either table: every item named
// is an effect, and the table saved again reads back to the same items.
#include "fuzz/FuzzInput.h"

#include "venuebook/tables/EffectList.h"
#include "venuebook/tables/PackedCodes.h"

#include <QSet>

using fuzz::check;
using namespace venuebook::tables;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray packed = fuzz::bytesOf(data, size);
    const QList<Effect> &effects = shippedEffects();
    QSet<QString> names;
    for (const Effect &effect : effects)
        names.insert(effect.name);

    for (const TableKind kind : {TableKind::Automode, TableKind::Tune}) {
        const QList<PackedCodes::Item> items = PackedCodes::unpack(packed, kind, effects);
        QList<quint32> values;
        for (const PackedCodes::Item &item : items) {
            check(names.contains(item.name));
            values.append(item.value);
        }
        const QByteArray saved = PackedCodes::pack(values);
        check(PackedCodes::unpack(saved, kind, effects) == items);
    }
    return 0;
}
