#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The rules for connection device names, and the order of the device lists.
namespace suite::profile::DeviceName {

// Why `name` cannot name a connection device at all: it is the name of a section of the
// profile or of the simulator (without regard to case), or holds what the profile files or
// the job command line cannot keep ("[", "]", "=", a double quote, a line break or another
// control character, a character outside the Windows-1252 code page, blanks at either end,
// single quotes around it). Nothing when it can.
std::optional<QString> unusable(const QString &name);

// Why `name` cannot be given to a new or renamed device, the texts of the name dialog: not
// entered, unusable, or already one of `listed` without regard to case. Nothing when it can.
std::optional<QString> refusalOfNew(const QString &name, const QStringList &listed);

// Whether `listed` holds `name`, without regard to case.
bool isListed(const QString &name, const QStringList &listed);

// The order of the device lists: by name without regard to case (names equal so by case).
QStringList sorted(QStringList names);

} // namespace suite::profile::DeviceName
