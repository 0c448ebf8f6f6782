#pragma once

#include "tallyhub/queue/JobLine.h"

#include "suite/profile/SenderDevice.h"

#include <QByteArray>
#include <QString>

namespace tallyhub {

// One queued job file with its job's command-line items and its connection device's settings.
// A job is the consecutive entries of one job number.
struct JobEntry {
    int jobNumber = 0;
    // The file's name inside the job folder, without a path.
    QString fileName;
    QByteArray siteName;
    // Also the section of Venuebook.ini that holds the device.
    QByteArray deviceName;
    // Phone number, IP address or pager CAP code.
    QByteArray address;
    QString modemInitString;
    // Escapes decoded and the CAP code put in; empty unless the device is wireless (and not a
    // modem). These are the bytes sent around each pager packet.
    QByteArray pagerHeader;
    QByteArray pagerTrailer;
    QString carrierPhoneNumber;
    QString dialPrefix;
    // 1-9 for COM1-COM9, 256-258 for LPT1-LPT3.
    int portCode = 1;
    int baudRate = 9600;
    int dataBits = 7;
    // 'N' or 'E'.
    char parity = 'E';
    int modem = 0;
    int wireless = 0;
    int tcpip = 0;
    int usb = 0;
    int errorCheck = 0;
    int dataCompress = 0;
    int packetSize = 150;
    int packetDelay = 3;
    int packetNulls = 0;
    int useTxDelay = 1;
    int useRtsCts = 1;
    int flowControl = 0;
    int ipPort = 3001;
    // The address for a TCP/IP device, else "127.0.0.1".
    QByteArray ipAddress = QByteArrayLiteral("127.0.0.1");
    // Length of the file when it was queued; 0 when it could not be opened.
    qint64 fileSize = 0;
    // Advanced by the send engine.
    qint64 bytesSent = 0;
    QString jobNumberText;
    QString fileSizeText;
    QByteArray startHour;
    QByteArray stopHour;
    QByteArray hourOffset;

    friend bool operator==(const JobEntry &, const JobEntry &) = default;
};

// "COM2".."COM9" (without case) give 2-9, "LPT1".."LPT3" give 256-258, anything else 1.
int portCodeOf(const QString &port);
// Data bits and parity of a data format such as "8N1": 8 only for a leading '8', else 7;
// 'N' only for a second character 'N' or 'n', else 'E'.
int dataBitsOf(const QString &dataFormat);
char parityOf(const QString &dataFormat);

// The device's pager header or trailer text: "\\" is one backslash, "\" with up to three
// decimal digits (at most 255; a third digit that would pass it is left as text) is that
// character code, "\" with anything else is code 0 followed by that character.
QByteArray DecodePagerEscapes(QByteArrayView text);

// The pager text of a device as the entry carries it: escapes decoded (unless the device is a
// modem, which has none), then the first "[CAP CODE]" replaced by the address.
QByteArray pagerText(const QString &deviceText, const suite::profile::SenderDevice &device,
                     QByteArrayView address);

// An entry for one file of a job, before it is measured: the line's items and the device's
// settings. The line must have a job number.
JobEntry makeJobEntry(const JobLine &line, const suite::profile::SenderDevice &device, const QString &fileName);

// Sets the entry's size from its file in the job folder (0 when it is no readable file), clears
// bytesSent and fills the number texts.
void MeasureJobEntry(JobEntry &entry, const QString &jobFolder);

} // namespace tallyhub
