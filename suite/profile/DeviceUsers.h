#pragma once

#include <QString>
#include <QStringList>

namespace suite::profile {

// The sites of the site database, as far as the device operations need them: which sites name
// a device, and giving sites another device. Both may raise platform::RunTimeError when the
// site database cannot be read or written.
class DeviceUsers {
public:
    virtual ~DeviceUsers() = default;

    // The names of the sites whose device is `device`, compared without regard to case.
    virtual QStringList sitesUsing(const QString &device) = 0;

    // Gives each of the sites named the device `device` and rewrites its record.
    virtual void setDevice(const QStringList &sites, const QString &device) = 0;
};

} // namespace suite::profile
