#pragma once

#include "kickstand/forms/LineSettingsLists.h"
#include "kickstand/forms/WizardPage.h"

class QLineEdit;

namespace kickstand::forms {

// The modem's line settings and what it dials.
class frmModemSettings : public WizardPage {
    Q_OBJECT
public:
    explicit frmModemSettings(QWidget *parent = nullptr);

    LineSettingsLists *lists() { return &m_lists; }
    QLineEdit *txtPhoneNumber;
    QLineEdit *txtDialingPrefix;
    QLineEdit *txtInitString;
    QPushButton *cmdNext;

private:
    QGridLayout *m_grid;
    LineSettingsLists m_lists;
};

} // namespace kickstand::forms
