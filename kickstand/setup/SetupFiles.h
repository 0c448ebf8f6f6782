#pragma once

#include <QString>

namespace kickstand::setup {

// Where the wizard finds the files that lie beside the programs: the install folder, and for
// the files shipped with the programs the program folder when the install folder has none.
// Names are found without regard to case, as the other programs find them.

// The file of the install folder, else the shipped one of the program folder, else the path
// the install folder would have.
QString shippedFilePath(const QString &name);

// The file of the install folder (an existing spelling of the name first).
QString installFilePath(const QString &name);

// Whether the site database already exists in the install folder.
bool siteDatabaseExists();

} // namespace kickstand::setup
