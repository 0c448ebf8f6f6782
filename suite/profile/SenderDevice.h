#pragma once

#include "platform/ProfileFile.h"

#include <QString>

namespace suite::profile {

// A connection device's section as the communications manager reads it for a job, with its own
// defaults: every text cut to MaxTextLength characters, the numbers of text keys read as the
// decimal number their text begins with (an empty value is 0). What the values mean (the port
// code, the line format, the pager escapes) is the communications manager's business.
struct SenderDevice {
    static constexpr qsizetype MaxTextLength = 99;

    QString port = QStringLiteral("COM1");
    int baudRate = 9600;
    QString dataFormat = QStringLiteral("7E2");
    int modem = 0;
    int wireless = 0;
    int tcpip = 0;
    // Non-zero: the USB link. "Modem", "Wireless", "TCPIP" and "IPPort" are then not read
    // (they are 0).
    int usb = 0;
    QString dialPrefix;
    QString modemInitString;
    // Read only for a wireless device that is not a modem; empty otherwise.
    QString pagerHeader;
    QString pagerTrailer;
    QString carrierPhoneNumber;
    int packetSize = 150;
    int packetDelay = 3;
    int packetNulls = 0;
    int useTxDelay = 1;
    int useRtsCts = 1;
    int flowControl = 0;
    int ipPort = 3001;

    // Section `name`; a missing section gives the defaults above for every key.
    static SenderDevice read(const platform::ProfileFile::Snapshot &file, const QString &name);

    friend bool operator==(const SenderDevice &, const SenderDevice &) = default;
};

} // namespace suite::profile
