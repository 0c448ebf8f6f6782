#include "venuebook/messages/MessageRows.h"

#include "venuebook/messages/MessageTexts.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace venuebook::messages {

using platform::Cp1252::toUnicode;
using suite::sitestore::MsgListItem;

void markImmediate(QList<MsgListItem> &items)
{
    const bool any = std::any_of(items.cbegin(), items.cend(),
                                 [](const MsgListItem &item) { return item.startDay == ImmediateStartDay; });
    for (MsgListItem &item : items)
        item.listHasImmediate = any;
}

QList<MessageRow> messageRows(QList<MsgListItem> items)
{
    markImmediate(items);
    QList<MessageRow> rows;
    for (const MsgListItem &item : items) {
        MessageRow row{toUnicode(item.fileName), {}, {}, item.imageIndex};
        if (item.listHasImmediate && item.startDay != ImmediateStartDay) {
            row.start = MessageTexts::Always;
        } else {
            row.start = toUnicode(item.startDayText + ' ' + item.startTimeText);
            row.stop = toUnicode(item.stopDayText + ' ' + item.stopTimeText);
        }
        rows.append(row);
    }
    return rows;
}

} // namespace venuebook::messages
