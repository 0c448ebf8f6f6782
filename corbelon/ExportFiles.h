#pragma once

#include "platform/RunTimeError.h"

#include <QString>

// The export files in the install folder. The setup wizard writes "SITE.DAT" and the
// converter "site.dat": a name is found without regard to case, its own spelling first.
namespace corbelon::ExportFiles {

inline const QString SiteFileName = QStringLiteral("site.dat");
inline const QString GroupFileName = QStringLiteral("sitegrp.dat");
inline const QString MessageFileName = QStringLiteral("message.dat");
inline const QString OldSiteBaseFileName = QStringLiteral("sitebase.dat");

// The largest export read: the database it is imported into cannot grow beyond 2 GB.
inline constexpr qint64 SizeLimit = qint64(2) * 1024 * 1024 * 1024;

// The path of what `folder` holds under the name `name` in any case; empty when it holds nothing
// of that name.
QString find(const QString &folder, const QString &name);

// The failure `error` of reading the export at `path`, as one that names the file.
platform::RunTimeError unreadable(const QString &path, const platform::RunTimeError &error);

} // namespace corbelon::ExportFiles
