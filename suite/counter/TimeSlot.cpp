#include "suite/counter/TimeSlot.h"

namespace suite::counter {

QString slotTime(int slot)
{
    const int hour = slot / 6;
    const int hourOnClock = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hourOnClock)
        .arg((slot % 6) * 10, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

quint8 TimeTextToSlot(const QString &text)
{
    if (text == AlwaysText)
        return AlwaysSlot;
    if (text == NeverText)
        return NeverSlot;
    for (int slot = 0; slot < SlotsPerDay; ++slot) {
        if (slotTime(slot) == text)
            return quint8(slot);
    }
    return 0;
}

QString SlotToTimeText(quint8 slot)
{
    if (slot < SlotsPerDay)
        return slotTime(slot);
    return slot == NeverSlot ? NeverText : AlwaysText;
}

} // namespace suite::counter
