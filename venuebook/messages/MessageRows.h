#pragma once

#include "suite/sitestore/MsgListItem.h"

#include <QList>
#include <QString>

namespace venuebook::messages {

// What one row of the message list shows.
struct MessageRow {
    QString name;
    QString start;
    QString stop;
    int picture = 0; // the message's imageIndex: 0 new or rescheduled, 1 put into a job

    friend bool operator==(const MessageRow &, const MessageRow &) = default;
};

// The start day a message runs at as soon as it arrives.
inline constexpr qint32 ImmediateStartDay = 11;

// Marks every item while any of them starts Immediate, and clears the mark otherwise.
void markImmediate(QList<suite::sitestore::MsgListItem> &items);

// One row per item, in order. While any item starts Immediate, every other item shows
// "Always" with an empty stop column, since the sign treats it so.
QList<MessageRow> messageRows(QList<suite::sitestore::MsgListItem> items);

} // namespace venuebook::messages
