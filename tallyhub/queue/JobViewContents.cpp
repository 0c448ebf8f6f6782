#include "tallyhub/queue/JobViewContents.h"

#include "tallyhub/queue/JobLine.h"
#include "tallyhub/queue/JobQueue.h"

#include "platform/Cp1252.h"

namespace tallyhub {

QString portName(int portCode)
{
    if (portCode >= 1 && portCode <= 9)
        return QStringLiteral("COM%1").arg(portCode);
    if (portCode >= 256 && portCode <= 258)
        return QStringLiteral("LPT%1").arg(portCode - 255);
    return {};
}

QString parityText(char parity)
{
    if (parity == 'E' || parity == 'e')
        return QStringLiteral("Even");
    if (parity == 'N' || parity == 'n')
        return QStringLiteral("None");
    return {};
}

QString sendWindowText(QByteArrayView startHour, QByteArrayView stopHour)
{
    const int start = leadingNumber(startHour);
    if (start == leadingNumber(stopHour))
        return {};
    if (start <= 12)
        return QStringLiteral("Will Send At: %1 AM").arg(start);
    return QStringLiteral("Will Send At: %1 PM").arg(start - 12);
}

qint64 estimatedSeconds(qint64 totalBytes, int baudRate, bool wireless, int packetSize, int packetDelay)
{
    if (baudRate == 0 || packetSize == 0)
        return 0;
    const qint64 line = totalBytes * 10 / baudRate;
    if (!wireless)
        return line + 2;
    return line + (totalBytes / packetSize + 1) * packetDelay + 3;
}

QString durationText(qint64 seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

JobViewContents jobViewContents(const JobQueue &queue, int jobNumber)
{
    JobViewContents contents;
    contents.caption = QStringLiteral("Job # ") + QString::number(jobNumber);
    qint64 total = 0;
    const JobEntry *first = nullptr;
    for (const JobEntry &entry : queue.entries()) {
        if (entry.jobNumber != jobNumber)
            continue;
        contents.sendWindow = sendWindowText(entry.startHour, entry.stopHour);
        if (!first) {
            first = &entry;
            contents.found = true;
            contents.siteName = platform::Cp1252::toUnicode(entry.siteName);
            contents.phoneNumber = platform::Cp1252::toUnicode(entry.address);
            contents.portName = portName(entry.portCode);
            contents.baudRate = QString::number(entry.baudRate);
            contents.dataBits = QString::number(entry.dataBits);
            contents.parity = parityText(entry.parity);
            if (entry.tcpip != 0) {
                contents.ipAddress = platform::Cp1252::toUnicode(entry.ipAddress);
                contents.ipPort = QString::number(entry.ipPort);
            } else {
                contents.ipAddress = contents.ipPort = QStringLiteral("N/A");
            }
        }
        contents.fileLines.append(entry.fileName + QLatin1Char('\t') + entry.fileSizeText);
        total += entry.fileSize;
    }
    if (first) {
        contents.estimate = durationText(
            estimatedSeconds(total, first->baudRate, first->wireless != 0, first->packetSize, first->packetDelay));
    }
    return contents;
}

} // namespace tallyhub
