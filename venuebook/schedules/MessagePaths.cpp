#include "venuebook/schedules/MessagePaths.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace venuebook::schedules {

MessagePath splitMessagePath(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
    return {platform::Cp1252::fromUnicode(QStringView(path).first(cut)),
            platform::Cp1252::fromUnicode(QStringView(path).sliced(cut))};
}

QList<MessagePath> messagePaths(const QStringList &chosen)
{
    QList<MessagePath> paths;
    for (const QString &path : chosen)
        paths.append(splitMessagePath(path));
    std::stable_sort(paths.begin(), paths.end(),
                     [](const MessagePath &a, const MessagePath &b) { return a.fileName < b.fileName; });
    return paths;
}

} // namespace venuebook::schedules
