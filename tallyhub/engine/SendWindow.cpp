#include "tallyhub/engine/SendWindow.h"

#include "tallyhub/queue/JobLine.h"

namespace tallyhub {

namespace {

// The hour before the item's; a negative value (item 0, or below) is 23.
qint64 hourBefore(QByteArrayView item)
{
    const qint64 hour = qint64(leadingNumber(item)) - 1;
    return hour < 0 ? 23 : hour;
}

} // namespace

bool IsInSendWindow(QByteArrayView startHour, QByteArrayView stopHour, int hour)
{
    const qint64 start = hourBefore(startHour);
    const qint64 stop = hourBefore(stopHour);
    if (start == stop)
        return true;
    qint64 h = hour;
    for (int step = 0; step < 24; ++step) {
        if (h == start)
            return false;
        if (h == stop)
            return true;
        h = h == 23 ? 0 : h + 1;
    }
    return true;
}

} // namespace tallyhub
