#pragma once

#include "kickstand/forms/WizardPage.h"

class QLineEdit;

namespace kickstand::forms {

// The sign's IP address and port.
class frmTCPIPSettings : public WizardPage {
    Q_OBJECT
public:
    explicit frmTCPIPSettings(QWidget *parent = nullptr);

    QLineEdit *txtIPAddress;
    QLineEdit *txtPort;
    QPushButton *cmdNext;
};

} // namespace kickstand::forms
