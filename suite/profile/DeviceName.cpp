#include "suite/profile/DeviceName.h"

#include "suite/profile/ProfileNames.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace suite::profile::DeviceName {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool inCodePage(QChar c)
{
    return c == u'?' || platform::Cp1252::fromUnicode(QStringView(&c, 1)) != "?";
}

bool isReserved(const QString &name)
{
    const QString reserved[] = {Sections::Settings, Sections::JobNumber, Sections::Translation,
                                Sections::Warnings, Sections::Groups,    Sections::Devices,
                                Sections::DefaultDevice, SimulatorDevice};
    return std::any_of(std::begin(reserved), std::end(reserved),
                       [&](const QString &taken) { return taken.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

std::optional<QString> unusable(const QString &name)
{
    for (const QChar c : name) {
        if (c.unicode() < 0x20 && c != u'\t')
            return QStringLiteral("A connection device name cannot hold a line break or another control character.");
        if (c == u'[' || c == u']' || c == u'=' || c == u'"' || !inCodePage(c))
            return QStringLiteral("A connection device name cannot hold the character %1.").arg(c);
    }
    if (!name.isEmpty() && (isBlank(name.front()) || isBlank(name.back())))
        return QStringLiteral("A connection device name cannot begin or end with a blank.");
    if (name.size() >= 2 && name.front() == u'\'' && name.back() == u'\'')
        return QStringLiteral("A connection device name cannot be enclosed in quotes.");
    if (isReserved(name))
        return QStringLiteral("The name %1 is reserved for the site manager's own use.").arg(name);
    return std::nullopt;
}

std::optional<QString> refusalOfNew(const QString &name, const QStringList &listed)
{
    if (name.isEmpty())
        return QStringLiteral("You have not entered a connection device name yet.");
    if (const auto reason = unusable(name))
        return *reason + QStringLiteral("\nPlease enter a new name.");
    if (isListed(name, listed))
        return QStringLiteral("A connection device with that name already exists.\nPlease enter a new name.");
    return std::nullopt;
}

bool isListed(const QString &name, const QStringList &listed)
{
    return listed.contains(name, Qt::CaseInsensitive);
}

QStringList sorted(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int withoutCase = a.compare(b, Qt::CaseInsensitive);
        return withoutCase != 0 ? withoutCase < 0 : a < b;
    });
    return names;
}

} // namespace suite::profile::DeviceName
