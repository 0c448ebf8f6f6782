#include "venuebook/document/SiteRecords.h"

#include "platform/Cp1252.h"
#include "suite/sitestore/SiteKey.h"
#include "suite/sitestore/StoreError.h"

#include <QDir>

namespace venuebook::document::SiteRecords {

using suite::sitestore::SiteInfo;

namespace {

[[noreturn]] void unreadable(const QByteArray &name, suite::sitestore::RecordError error)
{
    suite::sitestore::StoreError::damaged(QStringLiteral("the record of the site %1 cannot be read. %2")
                                              .arg(platform::Cp1252::toUnicode(name), suite::sitestore::describe(error)));
}

// A record stored under a key holds a site of that name.
void checkName(const QByteArray &key, QByteArrayView recordName)
{
    if (suite::sitestore::compareSiteKeys(recordName, key) != 0)
        suite::sitestore::StoreError::damaged(QStringLiteral("its key %1 leads to the record of the site %2")
                                                  .arg(platform::Cp1252::toUnicode(key),
                                                       platform::Cp1252::toUnicode(recordName.toByteArray())));
}

} // namespace

QString databasePath(const QString &installFolder)
{
    return QDir(installFolder).filePath(suite::sitestore::SiteBaseFileName);
}

SiteInfo parse(const QByteArray &name, const QByteArray &record, SiteInfo::Messages messages)
{
    const suite::sitestore::SiteInfoRead read = SiteInfo::fromBytes(record, messages);
    if (!read.site)
        unreadable(name, read.error);
    checkName(name, read.site->siteName);
    return *read.site;
}

void checkRecord(const QByteArray &key, QByteArrayView record)
{
    const suite::sitestore::SiteNameRead read = SiteInfo::nameIn(record);
    if (read.error != suite::sitestore::RecordError::None)
        unreadable(key, read.error);
    checkName(key, read.name);
}

SiteInfo read(const suite::sitestore::SiteStore &store, const QByteArray &name)
{
    const std::optional<QByteArray> record = store.get(name);
    if (!record)
        throw platform::RunTimeError(platform::RunTimeError::DeviceIoError,
                                     QStringLiteral("The site %1 is no longer in the site database.")
                                         .arg(platform::Cp1252::toUnicode(name)));
    return parse(name, *record);
}

void visit(const suite::sitestore::SiteStore &store, const std::function<void(SiteInfo)> &each, SiteInfo::Messages messages)
{
    store.visit([&](const QByteArray &name, const QByteArray &record) { each(parse(name, record, messages)); });
}

} // namespace venuebook::document::SiteRecords
