#include "kickstand/forms/frmTCPIPSettings.h"

#include "kickstand/forms/PageParts.h"

#include <QLabel>

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kickstand::forms {

frmTCPIPSettings::frmTCPIPSettings(QWidget *parent)
    : WizardPage("frmTCPIPSettings", parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(namedLabel(
        this, "Label1",
        QStringLiteral("Please enter the IP Address and Port you will be using to communicate with your sign.  ")));
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    txtIPAddress = labelledTextBox(this, grid, 0, QStringLiteral("IP Address:"), "txtIPAddress");
    txtPort = labelledTextBox(this, grid, 1, QStringLiteral("Port:"), "txtPort", QStringLiteral("3001"));
    layout->addWidget(
        namedLabel(this, "Label2", QStringLiteral("Quenlow signs typically use Port 3001, as a default.")));
    cmdNext = addButtons(layout, QStringLiteral("<<  &Back"), QStringLiteral("&Next >>"), "cmdNext");
}

} // namespace kickstand::forms
