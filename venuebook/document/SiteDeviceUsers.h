#pragma once

#include "platform/FileLock.h"
#include "suite/profile/DeviceUsers.h"

#include <chrono>

namespace suite::sitestore {
class StoreVerdict;
}

namespace venuebook::document {

// The sites of the site database at a path, for the connection device operations: which sites
// use a device, and giving sites another device (all in one changing session, so that either
// every site gets it or none does). Raises platform::RunTimeError when the database fails.
class SiteDeviceUsers : public suite::profile::DeviceUsers {
public:
    // `verdict`: what the program knows of the database (the document's verdict); none: every
    // change checks the whole file first.
    explicit SiteDeviceUsers(QString databasePath,
                             std::chrono::milliseconds lockWait = platform::FileLock::DefaultWait,
                             suite::sitestore::StoreVerdict *verdict = nullptr);

    QStringList sitesUsing(const QString &device) override;
    void setDevice(const QStringList &sites, const QString &device) override;

private:
    QString m_path;
    std::chrono::milliseconds m_lockWait;
    suite::sitestore::StoreVerdict *m_verdict;
};

} // namespace venuebook::document
