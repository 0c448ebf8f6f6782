#include "suite/counter/CounterRecord.h"

#include "suite/counter/DigitRules.h"

namespace suite::counter::CounterRecord {

namespace {

// Control 1.
constexpr int CounterOnBit = 8;
constexpr int IncrementBit = 4;
constexpr int MinutesBit = 2;
constexpr int HoursBit = 1;
// Control 2.
constexpr int DaysBit = 8;
constexpr int OnWeekendsBit = 4;
constexpr int AutoReloadBit = 2;

// Where the fields start.
constexpr qsizetype Control1At = 1;
constexpr qsizetype Control2At = 2;
constexpr qsizetype StartTimeAt = 3;
constexpr qsizetype StopTimeAt = 5;
constexpr qsizetype StartValueAt = 7;
constexpr qsizetype ChangeValueAt = 15;
constexpr qsizetype TargetValueAt = 31;
constexpr qsizetype TargetFile1At = 39;
constexpr qsizetype TargetFiles2To5At = 40;
constexpr qsizetype SlotDigits = 2;

QByteArray slotDigits(quint8 slot)
{
    return QByteArray(1, HexDigitChar(slot >> 4)) + HexDigitChar(slot & 0x0F);
}

int digitAt(QByteArrayView record, qsizetype at)
{
    return HexDigitValue(record[at]);
}

QString slotTextAt(QByteArrayView record, qsizetype at)
{
    return SlotToTimeText(quint8(ParseRecordDigits(record.sliced(at, SlotDigits))));
}

quint32 valueAt(QByteArrayView record, qsizetype at)
{
    return ParseRecordDigits(record.sliced(at, RecordDigitsSize));
}

} // namespace

QByteArray encode(int number, const CounterSettings &settings)
{
    int control1 = 0;
    if (settings.on)
        control1 |= CounterOnBit;
    if (settings.direction == CounterDirection::Increment)
        control1 |= IncrementBit;
    if (settings.unit == CounterUnit::Minutes)
        control1 |= MinutesBit;
    if (settings.unit == CounterUnit::Hours)
        control1 |= HoursBit;
    int control2 = 0;
    if (settings.unit == CounterUnit::Days)
        control2 |= DaysBit;
    if (settings.onWeekends)
        control2 |= OnWeekendsBit;
    if (settings.autoReload)
        control2 |= AutoReloadBit;
    int targets2To5 = 0;
    for (int file = 1; file < TargetFileCount; ++file) {
        if (settings.targetFiles[file])
            targets2To5 |= 8 >> (file - 1);
    }

    QByteArray record;
    record.reserve(Size);
    record += HexDigitChar(number);
    record += HexDigitChar(control1);
    record += HexDigitChar(control2);
    record += slotDigits(TimeTextToSlot(settings.startTime));
    record += slotDigits(TimeTextToSlot(settings.stopTime));
    record += FormatRecordDigits(settings.startValue);
    record += FormatRecordDigits(settings.changeValue);
    record += FormatRecordDigits(settings.startValue); // the current value
    record += FormatRecordDigits(settings.targetValue);
    record += settings.targetFiles[0] ? '1' : '0';
    record += HexDigitChar(targets2To5);
    record += "01"; // minutes synchronisation
    record += "00"; // hours synchronisation
    return record;
}

CounterSettings decode(QByteArrayView record)
{
    Q_ASSERT(record.size() >= Size);
    const int control1 = digitAt(record, Control1At);
    const int control2 = digitAt(record, Control2At);
    CounterSettings settings;
    settings.on = control1 & CounterOnBit;
    settings.direction = control1 & IncrementBit ? CounterDirection::Increment : CounterDirection::Decrement;
    // The Days bit of control 2 is not consulted: a unit that is neither of the others is Days.
    settings.unit = control1 & MinutesBit ? CounterUnit::Minutes
        : control1 & HoursBit             ? CounterUnit::Hours
                                          : CounterUnit::Days;
    settings.onWeekends = control2 & OnWeekendsBit;
    settings.autoReload = control2 & AutoReloadBit;
    settings.startTime = slotTextAt(record, StartTimeAt);
    settings.stopTime = slotTextAt(record, StopTimeAt);
    settings.startValue = valueAt(record, StartValueAt);
    settings.changeValue = valueAt(record, ChangeValueAt);
    settings.targetValue = valueAt(record, TargetValueAt);
    settings.targetFiles[0] = digitAt(record, TargetFile1At) & 1;
    const int targets2To5 = digitAt(record, TargetFiles2To5At);
    for (int file = 1; file < TargetFileCount; ++file)
        settings.targetFiles[file] = targets2To5 & (8 >> (file - 1));
    return settings;
}

} // namespace suite::counter::CounterRecord
