#include "venuebook/groups/RemoveWording.h"

namespace venuebook::groups::RemoveWording {

QString caption(const QString &kind)
{
    return QStringLiteral("Remove ") + kind;
}

QString prompt(const QString &kind)
{
    if (caption(kind).contains(QStringLiteral("Sites")))
        return QStringLiteral("WARNING!  You will be REMOVING sites!");
    return kind + QLatin1Char(':');
}

QString names(const QStringList &items)
{
    return items.join(QStringLiteral(", "));
}

} // namespace venuebook::groups::RemoveWording
