#include "quillpad/settings/Edseries.h"

#include "platform/Folders.h"

namespace quillpad::settings {

QString Edseries::key(int number)
{
    return List::key(number);
}

QList<SeriesEntry> Edseries::read(const platform::ProfileFile::Snapshot &file)
{
    QList<SeriesEntry> series;
    for (const QByteArray &value : List::values(file))
        series.append(parse(value));
    return series;
}

QList<SeriesEntry> Edseries::readShipped(const QString &programFolder)
{
    return read(platform::ProfileFile(platform::Folders::shippedFile(QString::fromLatin1(FileName), programFolder)).read());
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
    entry.name = List::name(value);
    if (comma < 0)
        return entry;
    qsizetype at = comma + 1;
    entry.masks = MenuMasks::parse(value, at);
    return entry;
}

} // namespace quillpad::settings
