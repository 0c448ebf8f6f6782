#include "kickstand/forms/frmKickstand.h"

#include "kickstand/forms/PageParts.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kickstand::forms {

frmKickstand::frmKickstand(QWidget *parent)
    : WizardPage("frmKickstand", parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("How will you be communicating to your sign?"), this);
    label->setObjectName(QStringLiteral("lblHowCommunicate"));
    layout->addWidget(label);
    optSerial = namedOption(this, "optSerial", QStringLiteral("Serial"));
    optModem = namedOption(this, "optModem", QStringLiteral("Modem"));
    optTCPIP = namedOption(this, "optTCPIP", QStringLiteral("TCP/IP"));
    for (QRadioButton *button : {optSerial, optModem, optTCPIP})
        layout->addWidget(button);
    cmdNext = addButtons(layout, QStringLiteral("<<  &Back"), QStringLiteral("&Next  >>"), "cmdNext");
    cmdBack->setEnabled(false);
    setTabOrder(optSerial, optModem);
    setTabOrder(optModem, optTCPIP);
    optSerial->setFocus();
}

std::optional<setup::Method> frmKickstand::method() const
{
    if (optSerial->isChecked())
        return setup::Method::Serial;
    if (optModem->isChecked())
        return setup::Method::Modem;
    if (optTCPIP->isChecked())
        return setup::Method::Tcpip;
    return std::nullopt;
}

} // namespace kickstand::forms
