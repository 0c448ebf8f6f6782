#pragma once

#include "suite/counter/CounterSettings.h"

#include <QWidget>

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform {
class Prompter;
}

namespace tickerbox {

// The page of one counter in the counter sheet: what it shows is one counter's settings.
class CounterPage : public QWidget {
    Q_OBJECT
public:
    // `number` is the counter, 1 to 5.
    CounterPage(int number, platform::Prompter &prompter, QWidget *parent = nullptr);

    int number() const { return m_number; }

    void showSettings(const suite::counter::CounterSettings &settings);

    // The settings the page shows; nothing when a value will not do, after telling the user
    // why and putting the focus on it.
    std::optional<suite::counter::CounterSettings> takeSettings();

private:
    void updateChangeValueLabel();
    void updateStopTimeEnabled();
    std::optional<quint32> takeValue(QLineEdit *field, quint32 min);

    int m_number;
    platform::Prompter &m_prompter;
    QCheckBox *m_counterOn;
    QButtonGroup *m_direction;
    QRadioButton *m_increment;
    QRadioButton *m_decrement;
    QComboBox *m_unit;
    QLineEdit *m_startValue;
    QLineEdit *m_targetValue;
    QLineEdit *m_changeValue;
    QLabel *m_changeValueLabel;
    std::array<QCheckBox *, suite::counter::TargetFileCount> m_targetFiles{};
    QComboBox *m_startTime;
    QLabel *m_stopTimeLabel;
    QComboBox *m_stopTime;
    QCheckBox *m_onWeekends;
    QCheckBox *m_autoReload;
};

} // namespace tickerbox
