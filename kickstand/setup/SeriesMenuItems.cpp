#include "kickstand/setup/SeriesMenuItems.h"

#include <algorithm>

#include "quillpad/settings/Edseries.h"

namespace kickstand::setup {

using quillpad::settings::Edseries;

QByteArray seriesMenuItems(const platform::ProfileFile::Snapshot &edseries, const QString &seriesName)
{
    if (seriesName.isEmpty())
        return {};
    const QString section = QString::fromLatin1(Edseries::Section);
    for (int number = 1;; ++number) {
        const QByteArray value = edseries.value(section, Edseries::key(number), {}, Edseries::MaxValueLength);
        if (value.isEmpty())
            return {};
        if (!Edseries::parse(value).name.contains(seriesName))
            continue;
        const qsizetype comma = value.indexOf(',');
        const QByteArray items = comma < 0 ? QByteArray() : value.mid(comma + 1).trimmed();
        // The items go into a profile line as they stand: a control byte (a stray CR of a
        // hand-edited file) would break that line, so such a row gives no items.
        const bool clean = std::none_of(items.cbegin(), items.cend(), [](char c) { return quint8(c) < 0x20; });
        return clean ? items : QByteArray();
    }
}

} // namespace kickstand::setup
