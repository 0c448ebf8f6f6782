#include "kickstand/setup/SeriesMenuItems.h"

#include "suite/profile/SeriesList.h"

#include <algorithm>

namespace kickstand::setup {

using suite::profile::SeriesList;

QByteArray seriesMenuItems(const platform::ProfileFile::Snapshot &edseries, const QString &seriesName)
{
    if (seriesName.isEmpty())
        return {};
    for (const QByteArray &value : SeriesList::values(edseries)) {
        if (!SeriesList::name(value).contains(seriesName))
            continue;
        const qsizetype comma = value.indexOf(',');
        const QByteArray items = comma < 0 ? QByteArray() : value.mid(comma + 1).trimmed();
        // The items go into a profile line as they stand: a control byte (a stray CR of a
        // hand-edited file) would break that line, so such a row gives no items.
        const bool clean = std::none_of(items.cbegin(), items.cend(), [](char c) { return quint8(c) < 0x20; });
        return clean ? items : QByteArray();
    }
    return {};
}

} // namespace kickstand::setup
