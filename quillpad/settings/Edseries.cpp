#include "quillpad/settings/Edseries.h"

#include "platform/Cp1252.h"
#include "platform/Folders.h"

namespace quillpad::settings {

QString Edseries::key(int number)
{
    return QStringLiteral("S%1").arg(number, 3, 10, QLatin1Char('0'));
}

QList<SeriesEntry> Edseries::read(const platform::ProfileFile::Snapshot &file)
{
    const QString section = QString::fromLatin1(Section);
    QList<SeriesEntry> series;
    for (int number = 1;; ++number) {
        const QByteArray value = file.value(section, key(number), {}, MaxValueLength);
        if (value.isEmpty())
            break;
        series.append(parse(value));
    }
    return series;
}

QList<SeriesEntry> Edseries::readInstalled()
{
    return read(platform::ProfileFile(platform::Folders::installFile(QString::fromLatin1(FileName))).read());
}

SeriesEntry Edseries::parse(QByteArrayView value)
{
    SeriesEntry entry;
    const qsizetype comma = value.indexOf(',');
    const qsizetype nameEnd = comma < 0 ? value.size() : comma;
    // scanf's "%[^,]" fails on an empty field, and then nothing after it is read either.
    if (nameEnd == 0)
        return entry;
    // The name is cut to the room there is for it; the masks after the "," still count.
    entry.name = platform::Cp1252::toUnicode(value.first(std::min(nameEnd, MaxNameLength)));
    if (comma < 0)
        return entry;
    qsizetype at = comma + 1;
    entry.masks = MenuMasks::parse(value, at);
    return entry;
}

} // namespace quillpad::settings
