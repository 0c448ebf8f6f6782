#pragma once

#include "tallyhub/queue/TallyhubOptions.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace platform {
class Prompter;
class SettingsStore;
}

namespace tallyhub::forms {

// "Options": the log, clock and serial delay settings. Opens with the stored values; OK
// stores what it shows, Cancel stores nothing.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(platform::SettingsStore &store, platform::Prompter &prompter, QWidget *parent = nullptr);

    void accept() override;

private:
    void showValues(const OptionsDialogValues &values);
    void logEnabledClicked();
    void txDelayClicked();

    platform::SettingsStore &m_store;
    platform::Prompter &m_prompter;
    TallyhubOptions m_opened;

    QCheckBox *m_logEnabled;
    QCheckBox *m_limitLog;
    QLineEdit *m_days;
    QLabel *m_daysLabel;
    QCheckBox *m_clock24Hour;
    QCheckBox *m_txDelay;
    QLineEdit *m_txDelaySecs;
};

} // namespace tallyhub::forms
