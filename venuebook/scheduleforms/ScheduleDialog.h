#pragma once

#include "venuebook/schedules/ScheduleChoice.h"
#include "venuebook/schedules/ScheduleState.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;
class QTimeEdit;

namespace platform {
class Clock;
class Prompter;
} // namespace platform

namespace suite::sitestore {
struct MsgListItem;
}

namespace venuebook::scheduleforms {

// "Message Scheduling": when the selected messages run on the signs. It opens with the
// schedule of `item` (which it does not change); `datesAllowed` when every selected site can
// run a dated schedule. The date pickers start at the clock's date and time unless the
// message is dated. OK keeps the dialog open and says why through the prompter while a
// list that can be used has no choice or a dated schedule does not stop after it starts;
// otherwise the caller reads choice() and applies it to each selected message.
class ScheduleDialog : public QDialog {
    Q_OBJECT
public:
    ScheduleDialog(const suite::sitestore::MsgListItem &item, bool datesAllowed, platform::Clock &clock,
                   platform::Prompter &prompter, QWidget *parent = nullptr);

    // The schedule chosen; nothing unless the dialog closed with OK.
    const std::optional<schedules::ScheduleChoice> &choice() const { return m_choice; }

    void accept() override;

private:
    void showState();

    schedules::ScheduleState m_state;
    platform::Prompter &m_prompter;
    std::optional<schedules::ScheduleChoice> m_choice;
    QComboBox *m_startDay;
    QComboBox *m_startTime;
    QComboBox *m_stopDay;
    QComboBox *m_stopTime;
    QDateEdit *m_startDate;
    QTimeEdit *m_startClock;
    QDateEdit *m_stopDate;
    QTimeEdit *m_stopClock;
};

} // namespace venuebook::scheduleforms
