#include "tickerbox/CounterPage.h"

#include "tickerbox/CounterPageIds.h"
#include "tickerbox/TickerboxTexts.h"

#include "platform/Prompter.h"
#include "suite/counter/DigitRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tickerbox {

using namespace suite::counter;

namespace {

const char *const TargetFileNames[TargetFileCount] = {"One", "Two", "Three", "Four", "Five"};

// The lists run from the morning: 6:00 AM through the evening and the night to 5:50 AM.
constexpr int FirstListedSlot = 6 * 6;

QStringList dayTimes()
{
    QStringList times;
    for (int listed = 0; listed < SlotsPerDay; ++listed)
        times << slotTime((FirstListedSlot + listed) % SlotsPerDay);
    return times;
}

template <typename Control>
Control *withId(Control *control, const char *name, int id)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setProperty("controlId", id);
    return control;
}

// A stored text selects the item equal to it; any other text selects nothing.
void selectText(QComboBox *list, const QString &text)
{
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

CounterPage::CounterPage(int number, platform::Prompter &prompter, QWidget *parent)
    : QWidget(parent), m_number(number), m_prompter(prompter)
{
    const CounterPageIds &ids = CounterPageIdTable[number - 1];
    setObjectName(QStringLiteral("counterPage%1").arg(number));

    m_counterOn = withId(new QCheckBox(QStringLiteral("Counter On")), "counterOn", ids.counterOn);
    m_increment = withId(new QRadioButton(QStringLiteral("Increment")), "increment", ids.increment);
    m_decrement = withId(new QRadioButton(QStringLiteral("Decrement")), "decrement", ids.decrement);
    m_direction = new QButtonGroup(this);
    m_direction->addButton(m_increment);
    m_direction->addButton(m_decrement);
    m_unit = withId(new QComboBox, "unit", ids.unitList);
    m_unit->addItems({unitText(CounterUnit::Minutes), unitText(CounterUnit::Hours), unitText(CounterUnit::Days)});

    m_startValue = withId(new QLineEdit, "startValue", ids.startValue);
    m_targetValue = withId(new QLineEdit, "targetValue", ids.targetValue);
    m_changeValue = withId(new QLineEdit, "changeValue", ids.changeValue);
    m_changeValueLabel = withId(new QLabel(QStringLiteral("Inc / Dec")), "changeValueLabel", ids.changeValueLabel);
    auto *values = new QGroupBox(QStringLiteral("Counter Values"));
    auto *valuesLayout = new QGridLayout(values);
    valuesLayout->addWidget(new QLabel(QStringLiteral("Start")), 0, 0);
    valuesLayout->addWidget(m_startValue, 0, 1);
    valuesLayout->addWidget(new QLabel(QStringLiteral("Target")), 1, 0);
    valuesLayout->addWidget(m_targetValue, 1, 1);
    valuesLayout->addWidget(m_changeValueLabel, 2, 0);
    valuesLayout->addWidget(m_changeValue, 2, 1);

    auto *targets = new QGroupBox(QStringLiteral("Target Files"));
    auto *targetsLayout = new QVBoxLayout(targets);
    for (int file = 0; file < TargetFileCount; ++file) {
        m_targetFiles[file] = withId(new QCheckBox(QString::fromLatin1(TargetFileNames[file])),
                                     QByteArray("targetFile" + QByteArray::number(file + 1)).constData(),
                                     ids.targetFiles[file]);
        targetsLayout->addWidget(m_targetFiles[file]);
    }

    const QStringList times = dayTimes();
    m_startTime = withId(new QComboBox, "startTime", ids.startTime);
    m_startTime->addItems(QStringList{AlwaysText, NeverText} + times);
    m_stopTime = withId(new QComboBox, "stopTime", ids.stopTime);
    m_stopTime->addItems(times);
    m_stopTimeLabel = withId(new QLabel(QStringLiteral("Stop Time")), "stopTimeLabel", ids.stopTimeLabel);
    auto *runTime = new QGroupBox(QStringLiteral("Counter Run Time"));
    auto *runTimeLayout = new QGridLayout(runTime);
    runTimeLayout->addWidget(new QLabel(QStringLiteral("Start Time")), 0, 0);
    runTimeLayout->addWidget(m_startTime, 0, 1);
    runTimeLayout->addWidget(m_stopTimeLabel, 1, 0);
    runTimeLayout->addWidget(m_stopTime, 1, 1);

    m_onWeekends = withId(new QCheckBox(QStringLiteral("On Weekends")), "onWeekends", ids.onWeekends);
    m_autoReload = withId(new QCheckBox(QStringLiteral("Auto Reload")), "autoReload", ids.autoReload);

    auto *top = new QHBoxLayout;
    top->addWidget(m_counterOn);
    top->addWidget(m_increment);
    top->addWidget(m_decrement);
    top->addWidget(m_unit);
    auto *middle = new QHBoxLayout;
    middle->addWidget(values);
    middle->addWidget(targets);
    auto *options = new QHBoxLayout;
    options->addWidget(m_onWeekends);
    options->addWidget(m_autoReload);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(runTime);
    layout->addLayout(options);

    connect(m_increment, &QRadioButton::clicked, this, &CounterPage::updateChangeValueLabel);
    connect(m_decrement, &QRadioButton::clicked, this, &CounterPage::updateChangeValueLabel);
    connect(m_startTime, &QComboBox::currentIndexChanged, this, &CounterPage::updateStopTimeEnabled);

    showSettings(CounterSettings{});
}

void CounterPage::showSettings(const CounterSettings &settings)
{
    m_counterOn->setChecked(settings.on);
    (settings.direction == CounterDirection::Increment ? m_increment : m_decrement)->setChecked(true);
    selectText(m_unit, unitText(settings.unit));
    m_startValue->setText(QString::number(settings.startValue));
    m_changeValue->setText(QString::number(settings.changeValue));
    m_targetValue->setText(QString::number(settings.targetValue));
    for (int file = 0; file < TargetFileCount; ++file)
        m_targetFiles[file]->setChecked(settings.targetFiles[file]);
    selectText(m_startTime, settings.startTime);
    selectText(m_stopTime, settings.stopTime);
    m_onWeekends->setChecked(settings.onWeekends);
    m_autoReload->setChecked(settings.autoReload);
    updateChangeValueLabel();
    updateStopTimeEnabled();
}

std::optional<CounterSettings> CounterPage::takeSettings()
{
    CounterSettings settings;
    const std::optional<quint32> start = takeValue(m_startValue, 0);
    if (!start)
        return std::nullopt;
    const std::optional<quint32> change = takeValue(m_changeValue, 1);
    if (!change)
        return std::nullopt;
    const std::optional<quint32> target = takeValue(m_targetValue, 0);
    if (!target)
        return std::nullopt;
    settings.startValue = *start;
    settings.changeValue = *change;
    settings.targetValue = *target;
    settings.on = m_counterOn->isChecked();
    settings.direction = m_decrement->isChecked() ? CounterDirection::Decrement : CounterDirection::Increment;
    settings.unit = CounterUnit(std::max(0, m_unit->currentIndex()));
    settings.startTime = m_startTime->currentText();
    settings.stopTime = m_stopTime->currentText();
    for (int file = 0; file < TargetFileCount; ++file)
        settings.targetFiles[file] = m_targetFiles[file]->isChecked();
    settings.onWeekends = m_onWeekends->isChecked();
    settings.autoReload = m_autoReload->isChecked();
    return settings;
}

std::optional<quint32> CounterPage::takeValue(QLineEdit *field, quint32 min)
{
    bool isInteger = false;
    const qlonglong value = field->text().trimmed().toLongLong(&isInteger);
    QString refusal;
    if (!isInteger)
        refusal = TickerboxTexts::NotAnInteger;
    else if (value < qlonglong(min) || value > qlonglong(MaxRecordValue))
        refusal = TickerboxTexts::IntegerBetween.arg(min).arg(MaxRecordValue);
    if (refusal.isEmpty())
        return quint32(value);
    m_prompter.message(refusal, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation,
                       TickerboxTexts::MessageTitle);
    field->setFocus();
    field->selectAll();
    return std::nullopt;
}

void CounterPage::updateChangeValueLabel()
{
    m_changeValueLabel->setText(m_decrement->isChecked() ? TickerboxTexts::DecValue : TickerboxTexts::IncValue);
}

void CounterPage::updateStopTimeEnabled()
{
    const QString start = m_startTime->currentText();
    m_stopTime->setEnabled(start != AlwaysText && start != NeverText);
}

} // namespace tickerbox
