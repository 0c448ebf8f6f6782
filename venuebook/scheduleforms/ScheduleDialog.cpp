#include "venuebook/scheduleforms/ScheduleDialog.h"

#include "venuebook/formparts/FormMessages.h"
#include "venuebook/formparts/OkCancelButtons.h"
#include "venuebook/schedules/ScheduleLists.h"

#include "platform/Clock.h"
#include "suite/sitestore/MsgListItem.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <iterator>

namespace venuebook::scheduleforms {

using schedules::ListState;
namespace Lists = schedules::ScheduleLists;

namespace {

QComboBox *list(const char *name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinimumContentsLength(9);
    return box;
}

// The user's short date, always with the whole year: a dated schedule keeps four digits.
QString shortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QDateEdit *datePicker(const char *name, const QDate &date, QWidget *parent)
{
    auto *picker = new QDateEdit(date, parent);
    picker->setObjectName(QLatin1String(name));
    picker->setDisplayFormat(shortDateFormat());
    picker->setCalendarPopup(true);
    return picker;
}

QTimeEdit *timePicker(const char *name, const QTime &time, QWidget *parent)
{
    auto *picker = new QTimeEdit(time, parent);
    picker->setObjectName(QLatin1String(name));
    picker->setDisplayFormat(QStringLiteral("hh:mm AP"));
    return picker;
}

// "Day:" and "Time:" with their lists, and the date and time pickers below them.
QGroupBox *group(const QString &title, QComboBox *day, QComboBox *time, QDateEdit *date, QTimeEdit *clock,
                 QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *grid = new QGridLayout(box);
    auto *dayLabel = new QLabel(QStringLiteral("Day:"), box);
    dayLabel->setBuddy(day);
    auto *timeLabel = new QLabel(QStringLiteral("Time:"), box);
    timeLabel->setBuddy(time);
    grid->addWidget(dayLabel, 0, 0);
    grid->addWidget(day, 0, 1);
    grid->addWidget(timeLabel, 1, 0);
    grid->addWidget(time, 1, 1);
    grid->addWidget(date, 2, 0);
    grid->addWidget(clock, 2, 1);
    return box;
}

// The list as the state has it. Its entries are replaced only when they change (the stop
// times, between clock times and durations), so that an open list keeps its place.
void showList(QComboBox *box, const QStringList &entries, const ListState &state)
{
    const QSignalBlocker quiet(box);
    if (box->count() != entries.size() || (box->count() > 0 && box->itemText(0) != entries.first())) {
        box->clear();
        box->addItems(entries);
    }
    box->setCurrentIndex(state.selected);
    box->setEnabled(state.enabled);
}

} // namespace

ScheduleDialog::ScheduleDialog(const suite::sitestore::MsgListItem &item, bool datesAllowed, platform::Clock &clock,
                               platform::Prompter &prompter, QWidget *parent)
    : QDialog(parent),
      m_state(schedules::openSchedule(item, datesAllowed, clock.now())),
      m_prompter(prompter)
{
    setObjectName(QStringLiteral("ScheduleDialog"));
    setWindowTitle(QStringLiteral("Message Scheduling"));
    setModal(true);

    m_startDay = list("startDay", this);
    m_startTime = list("startTime", this);
    m_stopDay = list("stopDay", this);
    m_stopTime = list("stopTime", this);
    m_startDate = datePicker("startDate", m_state.start.date(), this);
    m_startClock = timePicker("startClock", m_state.start.time(), this);
    m_stopDate = datePicker("stopDate", m_state.stop.date(), this);
    m_stopClock = timePicker("stopClock", m_state.stop.time(), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group(QStringLiteral("Start"), m_startDay, m_startTime, m_startDate, m_startClock, this));
    layout->addWidget(group(QStringLiteral("Stop"), m_stopDay, m_stopTime, m_stopDate, m_stopClock, this));
    layout->addWidget(formparts::okCancelButtons(*this));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes through each group as it reads: day, time, date, clock.
    QWidget *order[] = {m_startDay, m_startTime, m_startDate, m_startClock,
                        m_stopDay,  m_stopTime,  m_stopDate,  m_stopClock};
    for (std::size_t at = 1; at < std::size(order); ++at)
        setTabOrder(order[at - 1], order[at]);

    connect(m_startDay, &QComboBox::activated, this, [this](int index) {
        schedules::chooseStartDay(m_state, index);
        showState();
    });
    connect(m_startTime, &QComboBox::activated, this, [this](int index) {
        schedules::chooseStartTime(m_state, index);
        showState();
    });
    connect(m_stopDay, &QComboBox::activated, this, [this](int index) { m_state.stopDay.selected = index; });
    connect(m_stopTime, &QComboBox::activated, this, [this](int index) { m_state.stopTime.selected = index; });
    showState();
}

void ScheduleDialog::showState()
{
    showList(m_startDay, m_state.startDayEntries(), m_state.startDay);
    showList(m_startTime, Lists::startTimes(), m_state.startTime);
    showList(m_stopDay, Lists::stopDays(), m_state.stopDay);
    showList(m_stopTime, m_state.stopTimeEntries(), m_state.stopTime);
    for (QWidget *picker : {static_cast<QWidget *>(m_startDate), static_cast<QWidget *>(m_startClock),
                            static_cast<QWidget *>(m_stopDate), static_cast<QWidget *>(m_stopClock)})
        picker->setEnabled(m_state.pickersEnabled);
}

void ScheduleDialog::accept()
{
    // The pickers' wall-clock values, untouched by a change to summer time.
    m_state.start = QDateTime(m_startDate->date(), m_startClock->time(), Qt::UTC);
    m_state.stop = QDateTime(m_stopDate->date(), m_stopClock->time(), Qt::UTC);
    const schedules::ScheduleOutcome outcome = schedules::finishSchedule(m_state);
    if (!outcome.choice) {
        formparts::tell(m_prompter, outcome.refusal);
        return;
    }
    m_choice = outcome.choice;
    QDialog::accept();
}

} // namespace venuebook::scheduleforms
