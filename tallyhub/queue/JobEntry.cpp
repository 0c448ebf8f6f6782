#include "tallyhub/queue/JobEntry.h"

#include <QFileInfo>
#include <QDir>

namespace tallyhub {

int portCodeOf(const QString &port)
{
    const QString name = port.toUpper();
    if (name.size() == 4 && name.startsWith(u"COM") && name[3] >= u'2' && name[3] <= u'9')
        return name[3].unicode() - u'0';
    if (name == u"LPT1")
        return 256;
    if (name == u"LPT2")
        return 257;
    if (name == u"LPT3")
        return 258;
    return 1;
}

int dataBitsOf(const QString &dataFormat)
{
    return dataFormat.startsWith(u'8') ? 8 : 7;
}

char parityOf(const QString &dataFormat)
{
    return dataFormat.size() >= 2 && (dataFormat[1] == u'N' || dataFormat[1] == u'n') ? 'N' : 'E';
}

JobEntry makeJobEntry(const JobLine &line, const suite::profile::SenderDevice &device, const QString &fileName)
{
    JobEntry entry;
    entry.jobNumber = line.jobNumber.value_or(0);
    entry.fileName = fileName;
    entry.siteName = line.siteName;
    entry.deviceName = line.deviceName;
    entry.address = line.address;
    entry.modemInitString = device.modemInitString;
    if (device.wireless != 0) {
        entry.pagerHeader = pagerText(device.pagerHeader, device, line.address);
        entry.pagerTrailer = pagerText(device.pagerTrailer, device, line.address);
    }
    entry.carrierPhoneNumber = device.carrierPhoneNumber;
    entry.dialPrefix = device.dialPrefix;
    entry.portCode = portCodeOf(device.port);
    entry.baudRate = device.baudRate;
    entry.dataBits = dataBitsOf(device.dataFormat);
    entry.parity = parityOf(device.dataFormat);
    entry.modem = device.modem;
    entry.wireless = device.wireless;
    entry.tcpip = device.tcpip;
    entry.usb = device.usb;
    entry.errorCheck = line.errorCheck;
    entry.dataCompress = line.dataCompress;
    entry.packetSize = device.packetSize;
    entry.packetDelay = device.packetDelay;
    entry.packetNulls = device.packetNulls;
    entry.useTxDelay = device.useTxDelay;
    entry.useRtsCts = device.useRtsCts;
    entry.flowControl = device.flowControl;
    entry.ipPort = device.ipPort;
    if (device.tcpip != 0)
        entry.ipAddress = line.address;
    entry.startHour = line.startHour;
    entry.stopHour = line.stopHour;
    entry.hourOffset = line.hourOffset;
    entry.jobNumberText = QString::number(entry.jobNumber);
    entry.fileSizeText = QString::number(entry.fileSize);
    return entry;
}

void MeasureJobEntry(JobEntry &entry, const QString &jobFolder)
{
    // Measured without opening it: a FIFO in the file's place must not hold the queue.
    const QFileInfo file(QDir(jobFolder).filePath(entry.fileName));
    entry.fileSize = file.isFile() && file.isReadable() ? file.size() : 0;
    entry.bytesSent = 0;
    entry.jobNumberText = QString::number(entry.jobNumber);
    entry.fileSizeText = QString::number(entry.fileSize);
}

} // namespace tallyhub
