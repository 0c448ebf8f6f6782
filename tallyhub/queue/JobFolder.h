#pragma once

#include <QString>
#include <QStringList>

// The job folders of the install folder: "<install folder>/<job number>".
namespace tallyhub::JobFolder {

QString path(const QString &installFolder, int jobNumber);

// The files of the folder whose names match the wildcard pattern (without case), sorted by
// name as bytes. Empty for a folder that does not exist.
QStringList files(const QString &folder, const QString &pattern);

// Deletes every file of the folder, then the folder. False (and a warning) when the folder is
// still there afterwards; true for a folder that did not exist.
bool remove(const QString &folder);

} // namespace tallyhub::JobFolder
