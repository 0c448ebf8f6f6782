#include "kickstand/forms/frmModemSettings.h"

#include "kickstand/forms/PageParts.h"

#include <QLabel>

#include <QGridLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kickstand::forms {

frmModemSettings::frmModemSettings(QWidget *parent)
    : WizardPage("frmModemSettings", parent)
    , m_grid(new QGridLayout)
    , m_lists(this, m_grid, 0)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(namedLabel(this, "Label1", LineSettingsIntro));
    layout->addLayout(m_grid);
    layout->addWidget(namedLabel(this, "Label2", LineSettingsAdjust));
    auto *boxes = new QGridLayout;
    layout->addLayout(boxes);
    txtPhoneNumber = labelledTextBox(this, boxes, 0, QStringLiteral("Phone Number:"), "txtPhoneNumber");
    // Only digits and "-" are taken; every other typed character is dropped.
    txtPhoneNumber->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9-]*")), txtPhoneNumber));
    txtDialingPrefix = labelledTextBox(this, boxes, 1, QStringLiteral("Dialing Prefix:"), "txtDialingPrefix");
    txtInitString = labelledTextBox(this, boxes, 2, QStringLiteral("Modem Init String:"), "txtInitString");
    cmdNext = addButtons(layout, QStringLiteral("<<  &Back"), QStringLiteral("&Next >>"), "cmdNext");
}

} // namespace kickstand::forms
