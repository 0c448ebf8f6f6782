#pragma once

#include "suite/sitestore/SiteInfo.h"
#include "suite/sitestore/SiteStore.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The site records of the site database as the site manager reads them. Each raises
// platform::RunTimeError 57 for a record that cannot be read, as the store does for a damaged
// file, so that one handler reports both.
namespace venuebook::document::SiteRecords {

// sitebase32.dat in the install folder.
QString databasePath(const QString &installFolder);

// The record stored for the site `name`, which must be the site's name; without its messages
// when they are only to be read past.
suite::sitestore::SiteInfo parse(const QByteArray &name, const QByteArray &record,
                                 suite::sitestore::SiteInfo::Messages messages = suite::sitestore::SiteInfo::Messages::Read);

// Raises 57 unless `record` can be read and names the site of the key `key`: the record
// check of the document's verdict on the database (suite::sitestore::StoreVerdict).
void checkRecord(const QByteArray &key, QByteArrayView record);

// The site `name`; raises 57 too when no site has the name.
suite::sitestore::SiteInfo read(const suite::sitestore::SiteStore &store, const QByteArray &name);

// Every site in key order.
void visit(const suite::sitestore::SiteStore &store, const std::function<void(suite::sitestore::SiteInfo)> &each,
           suite::sitestore::SiteInfo::Messages messages = suite::sitestore::SiteInfo::Messages::Read);

} // namespace venuebook::document::SiteRecords
