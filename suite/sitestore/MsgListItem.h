#pragma once

#include "suite/sitestore/MsgInfo.h"

#include <QByteArray>

namespace suite::sitestore {

// The message list's editable copy of a message: its names and its schedule, without the
// reserved fields.
struct MsgListItem {
    QByteArray fileName;
    QByteArray folder;
    QByteArray fileTime;
    QByteArray startTimeText;
    QByteArray stopTimeText;
    QByteArray startDayText;
    QByteArray stopDayText;
    QByteArray runDates;
    qint32 startTime = 0;
    qint32 stopTime = 0;
    qint32 startDay = 0;
    qint32 stopDay = 0;
    qint32 sortKey = 0;
    qint32 imageIndex = 0;
    // Set on every item of the list while one of them starts "Immediate".
    bool listHasImmediate = false;

    MsgListItem() = default;
    explicit MsgListItem(const MsgInfo &message);

    // Writes the fields back; the message's reserved fields stay as they are.
    void copyTo(MsgInfo &message) const;

    friend bool operator==(const MsgListItem &, const MsgListItem &) = default;
};

} // namespace suite::sitestore
