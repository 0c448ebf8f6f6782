#pragma once

#include <QByteArray>

#include <array>

namespace suite::sitestore {

class RecordReader;
class RecordWriter;

// One scheduled message of a site. Texts are Windows-1252 bytes; a new record has every text
// empty and every number 0.
struct MsgInfo {
    QByteArray fileName;      // without folder, lower case
    QByteArray folder;        // lower case
    QByteArray fileTime;      // "%m/%d/%y %I:%M%p" when added; empty when unknown
    QByteArray startTimeText; // the schedule as the message list shows it
    QByteArray stopTimeText;
    QByteArray startDayText;
    QByteArray stopDayText;
    qint32 startTime = 0; // 0-143 ten-minute slots, 144 "All Day", 145 "Never"
    qint32 stopTime = 0;  // 0-143 ten-minute slots
    qint32 startDay = 0;  // 0 "Always", 1-7 Sunday..Saturday, 8 "Weekdays", 9 "Weekends",
                          // 10 "Everyday", 11 "Immediate", 12 "Date"
    qint32 stopDay = 0;   // 0-6 Sunday..Saturday
    qint32 sortKey = 0;   // 1-based position in the site's list
    qint32 imageIndex = 0; // 0 added or rescheduled, 1 put into a transmission job
    std::array<qint32, 7> reservedMsgInts{};
    std::array<qint32, 2> reservedMsgLongs{};
    QByteArray runDates; // start then stop, each DDMMYYYY then HHMM, for a start day of "Date"
    std::array<QByteArray, 6> reservedMsgTexts;

    // The bytes of a record whose texts are all empty: 14 text lengths and 15 numbers.
    static constexpr qsizetype EmptyStoreSize = 116;

    // The bytes saveGuts writes.
    qsizetype binaryStoreSize() const;
    void saveGuts(RecordWriter &out) const;
    // Reads every field; on a failure the reader holds the error and the fields read so far.
    void restoreGuts(RecordReader &in);
    // Reads past a record as restoreGuts reads it, keeping nothing.
    static void skipGuts(RecordReader &in);

    // By sortKey: below 0 when this one comes first, 0 for equal keys.
    int compareTo(const MsgInfo &other) const;
    // The same message: fileName and folder equal byte for byte, whatever the schedule.
    bool isEqual(const MsgInfo &other) const;

    // Every field equal.
    friend bool operator==(const MsgInfo &, const MsgInfo &) = default;
};

} // namespace suite::sitestore
