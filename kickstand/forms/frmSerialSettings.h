#pragma once

#include "kickstand/forms/LineSettingsLists.h"
#include "kickstand/forms/WizardPage.h"

namespace kickstand::forms {

// The serial line's settings.
class frmSerialSettings : public WizardPage {
    Q_OBJECT
public:
    explicit frmSerialSettings(QWidget *parent = nullptr);

    LineSettingsLists *lists() { return &m_lists; }
    QPushButton *cmdNext;

private:
    LineSettingsLists m_lists;
};

} // namespace kickstand::forms
