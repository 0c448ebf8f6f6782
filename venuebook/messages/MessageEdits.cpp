#include "venuebook/messages/MessageEdits.h"

#include "venuebook/schedules/MessagePaths.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace venuebook::messages::MessageEdits {

using suite::sitestore::MsgInfo;
using suite::sitestore::MsgListItem;
using suite::sitestore::SiteInfo;

namespace {

constexpr int DatedScheduleLevel = 3;

qsizetype indexOf(const QList<MsgInfo> &messages, const MsgListItem &item)
{
    const auto found = std::find_if(messages.cbegin(), messages.cend(),
                                    [&](const MsgInfo &message) { return isSame(message, item); });
    return found == messages.cend() ? -1 : found - messages.cbegin();
}

MsgInfo recordOf(const MsgListItem &item)
{
    MsgInfo message;
    item.copyTo(message);
    return message;
}

} // namespace

bool isSame(const MsgInfo &message, const MsgListItem &item)
{
    return message.fileName == item.fileName && message.folder == item.folder;
}

bool hasMessage(const SiteInfo &site, const MsgListItem &item)
{
    return indexOf(site.messages, item) >= 0;
}

QByteArray fileTimeOf(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    return QLocale::c().toString(file.lastModified(), QStringLiteral("MM/dd/yy hh:mmAP")).toLatin1();
}

MsgListItem newMessage(const QString &path)
{
    const schedules::MessagePath parts = schedules::splitMessagePath(path);
    MsgListItem item;
    item.fileName = parts.fileName;
    item.folder = parts.folder;
    item.fileTime = fileTimeOf(path);
    item.startDayText = "Always";
    return item;
}

void renumber(QList<MsgInfo> &messages)
{
    qint32 sortKey = 0;
    for (MsgInfo &message : messages)
        message.sortKey = ++sortKey;
}

InsertOutcome insertMessages(SiteInfo &site, const MsgListItem &anchor, const QList<MsgListItem> &added)
{
    InsertOutcome outcome;
    QList<MsgInfo> messages = site.messages;
    const qsizetype anchorAt = indexOf(messages, anchor);
    qsizetype at = anchorAt >= 0 ? anchorAt : messages.size();
    for (const MsgListItem &item : added) {
        if (indexOf(messages, item) >= 0) {
            outcome.duplicates.append(item.fileName);
            continue;
        }
        messages.insert(at++, recordOf(item));
        outcome.changed = true;
    }
    if (outcome.changed) {
        renumber(messages);
        site.messages = messages;
    }
    return outcome;
}

ReplaceOutcome replaceMessage(SiteInfo &site, const MsgListItem &anchor, const MsgListItem &replacement)
{
    if (hasMessage(site, replacement))
        return ReplaceOutcome::AlreadyContains;
    const qsizetype at = indexOf(site.messages, anchor);
    if (at < 0)
        return ReplaceOutcome::AnchorMissing;
    site.messages[at] = recordOf(replacement);
    renumber(site.messages);
    return ReplaceOutcome::Replaced;
}

bool removeMessages(SiteInfo &site, const QList<MsgListItem> &removed)
{
    const qsizetype before = site.messages.size();
    site.messages.removeIf([&](const MsgInfo &message) {
        return std::any_of(removed.cbegin(), removed.cend(), [&](const MsgListItem &item) { return isSame(message, item); });
    });
    if (site.messages.size() == before)
        return false;
    renumber(site.messages);
    return true;
}

bool scheduleMessages(SiteInfo &site, const QList<MsgListItem> &rescheduled)
{
    bool changed = false;
    for (const MsgListItem &item : rescheduled) {
        const qsizetype at = indexOf(site.messages, item);
        if (at < 0)
            continue;
        MsgInfo &message = site.messages[at];
        const qint32 sortKey = message.sortKey;
        item.copyTo(message);
        message.sortKey = sortKey;
        changed = true;
    }
    return changed;
}

bool datesAllowed(const QList<int> &levels)
{
    return std::all_of(levels.cbegin(), levels.cend(), [](int level) { return level >= DatedScheduleLevel; });
}

} // namespace venuebook::messages::MessageEdits
