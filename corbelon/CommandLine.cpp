#include "corbelon/CommandLine.h"

namespace corbelon {

QHash<QString, QString> readFlags(const QStringList &arguments)
{
    QHash<QString, QString> flags;
    QString lastFlag;
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1Char('/')) || argument.startsWith(QLatin1Char('-'))) {
            lastFlag = argument.mid(1);
            flags.insert(lastFlag, QStringLiteral("TRUE"));
        } else if (!lastFlag.isNull()) {
            flags.insert(lastFlag, argument);
        }
    }
    return flags;
}

bool hasRebuildSwitch(const QStringList &arguments)
{
    return readFlags(arguments).contains(QStringLiteral("n"));
}

} // namespace corbelon
