#pragma once

#include "platform/ProfileFile.h"

#include <QList>
#include <QString>

#include <optional>

namespace suite::profile {

// A connection device as the site manager sees it: the values of its section of
// Venuebook.ini, which are also those the Setup dialog edits. The defaults are the site
// manager's (the communications manager has its own, SenderDevice).
struct ConnectionDevice {
    QString port;
    QString baudRate;
    QString dataFormat;
    bool modem = false;
    bool wireless = false;
    bool tcpip = false;
    QString dialPrefix;
    QString modemInitString;
    QString pagerHeader;
    QString pagerTrailer;
    QString carrierPhoneNumber;
    int packetSize = 150;
    int packetDelay = 2;
    int ipPort = 3001;

    // Neither modem, wireless nor TCP/IP. A device may be both modem and wireless (a paging
    // carrier reached by modem); such devices come from drivers.ini only.
    bool isSerial() const { return !modem && !wireless && !tcpip; }

    // The device's section `name`; a missing key, or a missing section, gives the default.
    static ConnectionDevice read(const platform::ProfileFile::Snapshot &file, const QString &name);

    // The writes that put the device into section `name`, in the site manager's order: "Port",
    // "Baud Rate", "Data Format", "Modem", the modem keys when modem, "Wireless", the pager
    // keys when wireless, "Carrier Phone Number" when both, "TCPIP", then, when TCP/IP,
    // "IPAddress" (when given) and "IPPort". Keys of a kind the device is not are not written.
    QList<platform::ProfileFile::Change> writes(const QString &name,
                                                const std::optional<QByteArray> &ipAddress = std::nullopt) const;

    friend bool operator==(const ConnectionDevice &, const ConnectionDevice &) = default;
};

} // namespace suite::profile
