#include "venuebook/schedules/NoneFileChoice.h"

#include "platform/Cp1252.h"

namespace venuebook::schedules::NoneFileChoice {

std::optional<QByteArray> fieldAfter(Outcome outcome, const QString &chosenPath)
{
    switch (outcome) {
    case Outcome::Chosen: return platform::Cp1252::fromUnicode(chosenPath);
    case Outcome::NoneChosen: return NoFile;
    case Outcome::Cancelled: return std::nullopt;
    }
    return std::nullopt;
}

QStringList nameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2) {
        const QString description = parts[at].trimmed();
        if (description.isEmpty())
            break;
        const QString patterns = QLatin1Char('(')
                                 + parts[at + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).simplified()
                                 + QLatin1Char(')');
        filters.append(description.endsWith(patterns) ? description
                                                       : description + QLatin1Char(' ') + patterns);
    }
    return filters;
}

} // namespace venuebook::schedules::NoneFileChoice
