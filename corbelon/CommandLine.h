#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace corbelon {

// The arguments as flags and values: "/x" or "-x" is the flag "x" with the value "TRUE"; an
// argument without that start becomes the value of the flag before it.
QHash<QString, QString> readFlags(const QStringList &arguments);

// The rebuild switch: the flag "n" (lower case), "/n" or "-n".
bool hasRebuildSwitch(const QStringList &arguments);

} // namespace corbelon
