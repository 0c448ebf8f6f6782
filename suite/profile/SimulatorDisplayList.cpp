#include "suite/profile/SimulatorDisplayList.h"

#include "suite/profile/NumberedList.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace suite::profile {

namespace {
const NumberedList DisplayLines{QString::fromLatin1(SimulatorDisplayList::Displays), 'D'};
}

QString SimulatorDisplayList::key(int number)
{
    return DisplayLines.key(number);
}

QByteArrayList SimulatorDisplayList::lines(const platform::ProfileFile::Snapshot &file)
{
    return DisplayLines.values(file);
}

QString SimulatorDisplayList::title(QByteArrayView line)
{
    const qsizetype nul = line.indexOf('\0');
    if (nul >= 0)
        line = line.first(nul);
    qsizetype comma = line.indexOf(',');
    if (comma < 0)
        comma = line.size();
    return platform::Cp1252::toUnicode(line.first(std::min(comma, MaxTitleLength)));
}

} // namespace suite::profile
