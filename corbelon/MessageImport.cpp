#include "corbelon/MessageImport.h"

#include "corbelon/ExportText.h"

using suite::sitestore::MsgInfo;

namespace corbelon {

namespace {

// "Weekdays" and "Weekends" have no stop day.
constexpr qint32 Weekdays = 8;
constexpr qint32 Weekends = 9;

} // namespace

MsgInfo messageFromFields(QByteArrayView fields)
{
    ExportText::FieldReader field(fields);
    const auto text = [&field] { return field.next().toByteArray(); };
    const auto number = [&field] { return ExportText::leadingNumber(field.next()); };
    MsgInfo message;
    message.fileName = text();
    message.folder = text();
    message.fileTime = text();
    message.startTimeText = text();
    message.stopTimeText = text();
    message.startDayText = text();
    message.stopDayText = text();
    message.startTime = number();
    message.stopTime = number();
    message.startDay = number();
    message.stopDay = number();
    message.sortKey = number();
    message.imageIndex = number();
    message.runDates = text();
    if (message.startDay == Weekdays || message.startDay == Weekends)
        message.stopDayText = message.startDayText;
    return message;
}

std::optional<QByteArray> siteNameOfLine(QByteArrayView line)
{
    if (line.startsWith(';'))
        return std::nullopt;
    return ExportText::fields(line, 1).first();
}

void readMessageFile(QByteArrayView file, const std::function<void(const QByteArray &siteName, MsgInfo &&message)> &each)
{
    ExportText::LineCutter cutter;
    cutter.feed(file);
    cutter.finish();
    QByteArray siteName;
    for (ExportText::LineCutter::Line line; cutter.next(line);) {
        if (const std::optional<QByteArray> name = siteNameOfLine(line.text)) {
            siteName = *name;
            continue;
        }
        if (siteName.isEmpty())
            continue;
        MsgInfo message = messageFromFields(QByteArrayView(line.text).sliced(1));
        if (!message.fileName.isEmpty())
            each(siteName, std::move(message));
    }
}

QList<SiteMessage> readMessageFile(QByteArrayView file)
{
    QList<SiteMessage> messages;
    readMessageFile(file, [&](const QByteArray &siteName, MsgInfo &&message) {
        messages.append({siteName, std::move(message)});
    });
    return messages;
}

} // namespace corbelon
