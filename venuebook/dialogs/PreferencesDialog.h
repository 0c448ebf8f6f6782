#pragma once

#include <QDialog>

class QCheckBox;

namespace platform {
class Prompter;
}

namespace suite::profile {
class VenuebookProfile;
}

namespace venuebook::dialogs {

// "Preferences": whether recently added messages take the run times remembered for their
// file names ([Settings] SaveSchedule of `profile`). It opens with the setting as it is; OK
// writes the box back (a failed write is shown through `prompter` and the dialog stays
// open); Cancel writes nothing.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(suite::profile::VenuebookProfile &profile, platform::Prompter &prompter,
                      QWidget *parent = nullptr);

    void accept() override;

private:
    suite::profile::VenuebookProfile &m_profile;
    platform::Prompter &m_prompter;
    QCheckBox *m_saveSchedule;
};

} // namespace venuebook::dialogs
