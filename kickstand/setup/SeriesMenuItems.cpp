#include "kickstand/setup/SeriesMenuItems.h"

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
        return comma < 0 ? QByteArray() : value.mid(comma + 1).trimmed();
    }
}

} // namespace kickstand::setup
