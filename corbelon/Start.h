#pragma once

#include <QStringList>
#include <QTextStream>

namespace corbelon {

// One run of the program on the install folder `folder` with its arguments (without the
// program's name). With the rebuild switch it rebuilds the site database from the exports;
// without it an old database would first be converted into exports, which no converter
// ships for. Failures are told on `errors`. The exit code: 0 when the run did what it was
// asked, 1 when it did not.
int start(const QStringList &arguments, const QString &folder, QTextStream &errors);

} // namespace corbelon
