#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The ten-minute time slots of a counter's start and stop times: one byte, 0x00 to 0x8F for
// the slots of the day from midnight, or one of the two markers below.
namespace suite::counter {

inline constexpr quint8 SlotsPerDay = 144;
inline constexpr quint8 NeverSlot = 0xFE;
inline constexpr quint8 AlwaysSlot = 0xFF;

inline const QString AlwaysText = QStringLiteral("Always");
inline const QString NeverText = QStringLiteral("Never");

// "12:00 AM" for slot 0 to "11:50 PM" for slot 0x8F; `slot` must be below SlotsPerDay.
QString slotTime(int slot);

// The slot of a time text, "Always" or "Never"; any other text, the empty one included,
// gives slot 0.
quint8 TimeTextToSlot(const QString &text);

// The text of a slot; "Never" for its marker, "Always" for every other value past the day.
QString SlotToTimeText(quint8 slot);

} // namespace suite::counter
