#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace suite::sitestore {
struct MsgListItem;
}

namespace venuebook::schedules {

struct ScheduleState;

// The schedule the user chose: what a message record keeps of it.
struct ScheduleChoice {
    QByteArray startDayText;
    QByteArray startTimeText;
    QByteArray stopDayText;
    QByteArray stopTimeText;
    qint32 startDay = 0;
    qint32 startTime = 0;
    qint32 stopDay = 0;
    qint32 stopTime = 0;
    QByteArray runDates; // empty unless the start day is "Date"

    // Reschedules one message: its texts, indexes and dates. A message that runs on
    // Weekdays, Weekends or Everyday stops on the same day text; the message shows again
    // as not yet sent.
    void applyTo(suite::sitestore::MsgListItem &item) const;

    friend bool operator==(const ScheduleChoice &, const ScheduleChoice &) = default;
};

// OK in the scheduling dialog: the choice, or the reason the dialog stays open.
struct ScheduleOutcome {
    std::optional<ScheduleChoice> choice;
    QString refusal;
};

ScheduleOutcome finishSchedule(const ScheduleState &state);

namespace ScheduleTexts {
inline const QString Incomplete = QStringLiteral("All non-grayed items must be completed.");
inline const QString StopNotLater = QStringLiteral("The stop date/time must be later than the start date/time.");
} // namespace ScheduleTexts

} // namespace venuebook::schedules
