#include "kickstand/forms/frmSerialSettings.h"

#include "kickstand/forms/PageParts.h"

#include <QLabel>

#include <QGridLayout>
#include <QVBoxLayout>

namespace kickstand::forms {

namespace {

QGridLayout *gridOf(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(namedLabel(page, "Label1", LineSettingsIntro));
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    return grid;
}

} // namespace

frmSerialSettings::frmSerialSettings(QWidget *parent)
    : WizardPage("frmSerialSettings", parent)
    , m_lists(this, gridOf(this), 0)
{
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->addWidget(namedLabel(this, "Label2", LineSettingsAdjust));
    cmdNext = addButtons(layout, QStringLiteral("<<  &Back"), QStringLiteral("&Next >>"), "cmdNext");
}

} // namespace kickstand::forms
