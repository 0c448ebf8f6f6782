#include "tallyhub/log/LogTexts.h"

#include "tallyhub/log/TimeText.h"

namespace tallyhub::LogTexts {

QByteArray jobStart(QByteArrayView siteName, QByteArrayView address)
{
    return "Site:\t" + siteName.toByteArray() + "\r\nPhone:\t" + address.toByteArray() + "\r\n";
}

QByteArray columnHeadings()
{
    return QByteArrayLiteral("\r\nFILE\tSIZE\tSTATUS\r\n");
}

QByteArray columnUnderlines()
{
    return QByteArrayLiteral("----\t----\t------\r\n");
}

QByteArray dialStatus(DialStatus status)
{
    QByteArray text = QByteArrayLiteral("Status:\t");
    switch (status) {
    case DialStatus::Connected:
        return text + "Connected\r\n";
    case DialStatus::NoAnswer:
        return text + "No answer\r\n";
    case DialStatus::Busy:
        return text + "Busy\r\n";
    case DialStatus::NoDialtone:
        return text + "No dialtone\r\n";
    case DialStatus::NoCarrier:
        return text + "No carrier\r\n";
    case DialStatus::UnknownError:
        break;
    }
    return text + "Unknown error\r\n";
}

QByteArray fileStatus(QByteArrayView fileName, qint64 fileSize, QByteArrayView statusText)
{
    return fileName.toByteArray() + '\t' + QByteArray::number(fileSize) + '\t' + statusText.toByteArray() + "\r\n";
}

QByteArray terminatedByUser()
{
    return QByteArrayLiteral("Job Terminated By User");
}

QByteArray jobTimes(const QDateTime &started, const QDateTime &ended)
{
    return "\r\nJob Started:\t" + TimeText::withLineFeed(started) + "\r\nJob Ended:\t" + TimeText::withLineFeed(ended)
           + "\r\n\r\n\r\n\r\n";
}

} // namespace tallyhub::LogTexts
