#pragma once

#include <QString>

// Where the suite finds its files.
namespace platform::Folders {

// The folder of the running program (the one every program and library is built into).
QString programFolder();

// Data files, logs and job folders: $TARSELINK_HOME, else the program folder.
QString installFolder();

// Profile files of the suite: $TARSELINK_WINDOWS, else $XDG_CONFIG_HOME/tarselink
// (else ~/.config/tarselink). Created when missing.
QString windowsFolder();
// Where that folder is, without making it.
QString windowsFolderPath();

// The per-user settings store: $XDG_CONFIG_HOME/tarselink (else ~/.config/tarselink).
QString settingsFolder();

// A file of the install folder, by name.
QString installFile(const QString &name);

// The file of `folder` whose name matches `name` without regard to case, its own spelling
// first; empty when the folder has none.
QString existingFileIn(const QString &folder, const QString &name);

// A table shipped with the programs (Edseries.ini, SignSeries.ini, drivers.ini), by name: the
// install folder's copy when it has one, else the one beside the programs in `programFolder`
// (the program folder when empty); names match without regard to case. When neither holds it,
// the path the install folder would have.
QString shippedFile(const QString &name, const QString &programFolder = {});

} // namespace platform::Folders
