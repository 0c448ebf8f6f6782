#pragma once

#include "platform/ProfileFile.h"
#include "suite/sitestore/SiteInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

// kelt_com.ini, which tells the outside ticker program the site it sends to and how to reach
// it: section [Settings].
namespace venuebook::document::TickerSiteFile {

inline const QString Section = QStringLiteral("Settings");
inline const QString SiteKey = QStringLiteral("Site");
inline constexpr qsizetype MaxSiteLength = 255;

// The ticker site named in the file; empty when none.
QByteArray readSite(const platform::ProfileFile &file);

// The writes that name `site` as the ticker site, with its connection device as the site
// manager's profile `profile` describes it.
QList<platform::ProfileFile::Change> tickerSiteChanges(const suite::sitestore::SiteInfo &site,
                                                       const platform::ProfileFile::Snapshot &profile);

} // namespace venuebook::document::TickerSiteFile
