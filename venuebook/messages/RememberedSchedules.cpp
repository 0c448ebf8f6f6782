#include "venuebook/messages/RememberedSchedules.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace venuebook::messages {

using platform::ProfileFile;
using suite::sitestore::MsgListItem;
using Change = ProfileFile::Change;

namespace {

const QString Count = QStringLiteral("Count");
const QString NameStem = QStringLiteral("msw");
const QString StartTime = QStringLiteral("StartTime");
const QString StopTime = QStringLiteral("StopTime");
const QString StartDay = QStringLiteral("StartDay");
const QString StopDay = QStringLiteral("StopDay");
const QString StartTimeInt = QStringLiteral("StartTimeInt");
const QString StopTimeInt = QStringLiteral("StopTimeInt");
const QString StartDayInt = QStringLiteral("StartDayInt");
const QString StopDayInt = QStringLiteral("StopDayInt");
const QString RunDateTime = QStringLiteral("RunDateTime");

// The longest text a remembered schedule gives back.
constexpr qsizetype RecalledTextLength = 31;

QString nameKey(int index)
{
    return NameStem + QString::number(index);
}

} // namespace

bool RememberedSchedules::canRemember(const QByteArray &fileName)
{
    return !fileName.isEmpty() && platform::Cp1252::toUnicode(fileName).compare(ListSection, Qt::CaseInsensitive) != 0;
}

QList<Change> RememberedSchedules::rememberChanges(const ProfileFile::Snapshot &file, const MsgListItem &item, int limit)
{
    if (!canRemember(item.fileName))
        return {};
    const QString section = platform::Cp1252::toUnicode(item.fileName);
    QList<Change> changes;
    if (!file.contains(section, StartTimeInt)) {
        const int count = file.integer(ListSection, Count, 0);
        if (count < limit)
            changes.append(Change::setNumber(ListSection, Count, qint64(count) + 1));
        // A count beyond the names the list holds, which only an edited or damaged file has,
        // moves no more than those.
        const int names = int(file.numberedList(ListSection, NameStem).size());
        for (int i = std::min(count, names); i >= 1; --i) {
            const QByteArray name = file.value(ListSection, nameKey(i));
            if (i == limit) {
                if (canRemember(name))
                    changes.append(Change::removeSection(platform::Cp1252::toUnicode(name)));
            } else {
                changes.append(Change::set(ListSection, nameKey(i + 1), name));
            }
        }
        changes.append(Change::set(ListSection, nameKey(1), item.fileName));
    }
    changes.append(Change::set(section, StartTime, item.startTimeText));
    changes.append(Change::set(section, StopTime, item.stopTimeText));
    changes.append(Change::set(section, StartDay, item.startDayText));
    changes.append(Change::set(section, StopDay, item.stopDayText));
    changes.append(Change::setNumber(section, StartTimeInt, item.startTime));
    changes.append(Change::setNumber(section, StopTimeInt, item.stopTime));
    changes.append(Change::setNumber(section, StartDayInt, item.startDay));
    changes.append(Change::setNumber(section, StopDayInt, item.stopDay));
    changes.append(Change::set(section, RunDateTime, item.runDates));
    return changes;
}

void RememberedSchedules::recallFrom(const ProfileFile::Snapshot &file, MsgListItem &item)
{
    if (!canRemember(item.fileName))
        return;
    const QString section = platform::Cp1252::toUnicode(item.fileName);
    if (!file.contains(section, StartTimeInt))
        return;
    item.startTime = file.integer(section, StartTimeInt, -1);
    item.stopTime = file.integer(section, StopTimeInt, -1);
    item.startDay = file.integer(section, StartDayInt, -1);
    item.stopDay = file.integer(section, StopDayInt, -1);
    item.startTimeText = file.value(section, StartTime, {}, RecalledTextLength);
    item.stopTimeText = file.value(section, StopTime, {}, RecalledTextLength);
    item.startDayText = file.value(section, StartDay, {}, RecalledTextLength);
    item.stopDayText = file.value(section, StopDay, {}, RecalledTextLength);
    item.runDates = file.value(section, RunDateTime, {}, RecalledTextLength);
}

void RememberedSchedules::remember(const MsgListItem &item, int limit)
{
    m_file.update([&](const ProfileFile::Snapshot &now) { return rememberChanges(now, item, limit); });
}

void RememberedSchedules::recall(MsgListItem &item) const
{
    recallFrom(m_file.read(), item);
}

} // namespace venuebook::messages
