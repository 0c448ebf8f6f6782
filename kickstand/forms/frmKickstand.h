#pragma once

#include "kickstand/forms/WizardPage.h"
#include "kickstand/setup/WizardChoices.h"

#include <optional>

class QRadioButton;

namespace kickstand::forms {

// The first page: how the PC talks to the sign.
class frmKickstand : public WizardPage {
    Q_OBJECT
public:
    explicit frmKickstand(QWidget *parent = nullptr);

    std::optional<setup::Method> method() const; // nothing while none is chosen

    QRadioButton *optSerial;
    QRadioButton *optModem;
    QRadioButton *optTCPIP;
    QPushButton *cmdNext;
};

} // namespace kickstand::forms
