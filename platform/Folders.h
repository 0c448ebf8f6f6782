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

} // namespace platform::Folders
