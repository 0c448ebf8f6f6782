#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace tallyhub {

class JobQueue;

// What the job view shows for one job, computed from the queue. When the job has no entries
// the value fields are empty (the form keeps its template texts) and the estimate is 0:00:00.
struct JobViewContents {
    // "Job # " and the job number.
    QString caption;
    // Whether the job has entries in the queue (the value fields below are set).
    bool found = false;
    QString siteName;
    QString phoneNumber;
    QString portName;
    QString baudRate;
    QString dataBits;
    QString parity;
    // The address and port for a TCP/IP device, else "N/A" in both.
    QString ipAddress;
    QString ipPort;
    // "<file name>" TAB "<file size>", one per file.
    QStringList fileLines;
    // "Will Send At: 8 AM", or empty when start and stop hour are the same.
    QString sendWindow;
    // "H:MM:SS".
    QString estimate = QStringLiteral("0:00:00");

    friend bool operator==(const JobViewContents &, const JobViewContents &) = default;
};

JobViewContents jobViewContents(const JobQueue &queue, int jobNumber);

// "Will Send At: " and the start hour, " AM" up to 12, else less 12 and " PM"; empty when the
// hours (read as numbers) are equal.
QString sendWindowText(QByteArrayView startHour, QByteArrayView stopHour);

// The estimated send time of `totalBytes` in seconds: bytes x 10 / baud + 2, and for a
// wireless device bytes x 10 / baud + (bytes / packet size + 1) x packet delay + 3. 0 when the
// baud rate or the packet size is 0.
qint64 estimatedSeconds(qint64 totalBytes, int baudRate, bool wireless, int packetSize, int packetDelay);
// "0:01:05" for 65 seconds.
QString durationText(qint64 seconds);

// "COM1".."COM9" for 1-9, "LPT1".."LPT3" for 256-258, else empty.
QString portName(int portCode);
// "Even" for 'E' or 'e', "None" for 'N' or 'n', else empty.
QString parityText(char parity);

} // namespace tallyhub
