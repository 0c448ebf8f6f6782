#include "mimicor/display/DisplayProfile.h"

#include "platform/ScanfNumber.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace mimicor::display {

DisplayProfile DisplayProfile::parse(QByteArrayView line)
{
    const qsizetype nul = line.indexOf('\0');
    if (nul >= 0)
        line = line.first(nul);

    DisplayProfile profile;
    qsizetype comma = line.indexOf(',');
    if (comma < 0)
        comma = line.size();
    if (comma == 0)
        return profile;
    profile.title = suite::profile::SimulatorDisplayList::title(line);

    qsizetype at = comma;
    auto takeComma = [&] {
        if (at >= line.size() || line[at] != ',')
            return false;
        ++at;
        return true;
    };
    for (int *item : {&profile.x, &profile.y, &profile.colorCount}) {
        if (!takeComma())
            return profile;
        const auto value = platform::ScanfNumber::decimal(line, at);
        if (!value)
            return profile;
        *item = *value;
    }
    for (quint32 *item : {&profile.modeMask, &profile.optionMask, &profile.fontMask}) {
        if (!takeComma())
            return profile;
        const auto value = platform::ScanfNumber::hex(line, at);
        if (!value)
            return profile;
        *item = *value;
    }
    return profile;
}

QByteArray DisplayProfile::text() const
{
    QByteArray line = platform::Cp1252::fromUnicode(title);
    for (int item : {x, y, colorCount})
        line += ',' + QByteArray::number(item);
    for (quint32 item : {modeMask, optionMask, fontMask})
        line += ',' + QByteArray::number(item, 16).toUpper();
    return line;
}

DisplayProfile DisplayProfile::shown() const
{
    DisplayProfile profile = *this;
    profile.x = std::max(1, x);
    profile.y = std::max(1, y);
    profile.colorCount = std::max(1, colorCount);
    return profile;
}

} // namespace mimicor::display
