#include "tallyhub/app/JobLineArguments.h"

#include "platform/Cp1252.h"

namespace tallyhub {

QByteArray jobLineFromArguments(const QStringList &arguments)
{
    if (arguments.size() == 1)
        return platform::Cp1252::fromUnicode(arguments.first());
    QByteArrayList items;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray item = platform::Cp1252::fromUnicode(arguments.at(i));
        const bool quoted = i >= 1 && i <= 3;
        items.append(quoted ? '"' + item + '"' : item);
    }
    return items.join(' ');
}

QByteArray handedOverLine(const QByteArray &data)
{
    return data.left(MaxHandedOverLine);
}

} // namespace tallyhub
