#include "suite/sitestore/MsgListItem.h"

namespace suite::sitestore {

namespace {

// The fields a list item shares with its message.
template <typename From, typename To>
void copySharedFields(const From &from, To &to)
{
    to.fileName = from.fileName;
    to.folder = from.folder;
    to.fileTime = from.fileTime;
    to.startTimeText = from.startTimeText;
    to.stopTimeText = from.stopTimeText;
    to.startDayText = from.startDayText;
    to.stopDayText = from.stopDayText;
    to.runDates = from.runDates;
    to.startTime = from.startTime;
    to.stopTime = from.stopTime;
    to.startDay = from.startDay;
    to.stopDay = from.stopDay;
    to.sortKey = from.sortKey;
    to.imageIndex = from.imageIndex;
}

} // namespace

MsgListItem::MsgListItem(const MsgInfo &message)
{
    copySharedFields(message, *this);
}

void MsgListItem::copyTo(MsgInfo &message) const
{
    copySharedFields(*this, message);
}

} // namespace suite::sitestore
