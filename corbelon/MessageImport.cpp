#include "corbelon/MessageImport.h"

#include "corbelon/ExportText.h"

using suite::sitestore::MsgInfo;

namespace corbelon {

namespace {

constexpr qsizetype MessageFieldCount = 14;
// "Weekdays" and "Weekends" have no stop day.
constexpr qint32 Weekdays = 8;
constexpr qint32 Weekends = 9;

} // namespace

MsgInfo messageFromFields(QByteArrayView fields)
{
    const QList<QByteArray> field = ExportText::fields(fields, MessageFieldCount);
    auto number = [&field](qsizetype index) { return ExportText::leadingNumber(field[index]); };
    MsgInfo message;
    message.fileName = field[0];
    message.folder = field[1];
    message.fileTime = field[2];
    message.startTimeText = field[3];
    message.stopTimeText = field[4];
    message.startDayText = field[5];
    message.stopDayText = field[6];
    message.startTime = number(7);
    message.stopTime = number(8);
    message.startDay = number(9);
    message.stopDay = number(10);
    message.sortKey = number(11);
    message.imageIndex = number(12);
    message.runDates = field[13];
    if (message.startDay == Weekdays || message.startDay == Weekends)
        message.stopDayText = message.startDayText;
    return message;
}

QList<SiteMessage> readMessageFile(QByteArrayView file)
{
    QList<SiteMessage> messages;
    QByteArray siteName;
    for (const QByteArray &line : ExportText::lines(file)) {
        if (!line.startsWith(';')) {
            siteName = ExportText::fields(line, 1).first();
            continue;
        }
        if (siteName.isEmpty())
            continue;
        MsgInfo message = messageFromFields(QByteArrayView(line).sliced(1));
        if (!message.fileName.isEmpty())
            messages.append({siteName, std::move(message)});
    }
    return messages;
}

} // namespace corbelon
