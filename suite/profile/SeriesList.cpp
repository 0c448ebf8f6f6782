#include "suite/profile/SeriesList.h"

#include "suite/profile/NumberedList.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace suite::profile {

namespace {
const NumberedList Series{QString::fromLatin1(SeriesList::Section), 'S'};
}

QString SeriesList::key(int number)
{
    return Series.key(number);
}

QByteArrayList SeriesList::values(const platform::ProfileFile::Snapshot &file)
{
    return Series.values(file, MaxValueLength);
}

QString SeriesList::name(QByteArrayView value)
{
    const qsizetype comma = value.indexOf(',');
    const qsizetype nameEnd = comma < 0 ? value.size() : comma;
    return platform::Cp1252::toUnicode(value.first(std::min(nameEnd, MaxNameLength)));
}

} // namespace suite::profile
