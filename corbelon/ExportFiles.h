#pragma once

#include <QByteArray>
#include <QString>

// The export files in the install folder. The setup wizard writes "SITE.DAT" and the
// converter "site.dat": a name is found without regard to case, its own spelling first.
namespace corbelon::ExportFiles {

inline const QString SiteFileName = QStringLiteral("site.dat");
inline const QString GroupFileName = QStringLiteral("sitegrp.dat");
inline const QString MessageFileName = QStringLiteral("message.dat");
inline const QString OldSiteBaseFileName = QStringLiteral("sitebase.dat");

// The path of the file in `folder` named `name` in any case; empty when there is none.
QString find(const QString &folder, const QString &name);

// The whole file; raises 75, naming the file, when it cannot be read.
QByteArray read(const QString &path);

} // namespace corbelon::ExportFiles
