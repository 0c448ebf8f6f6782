#include "kickstand/forms/WizardPage.h"

#include "kickstand/setup/SetupFailure.h"

#include "platform/icons/ProgramIcon.h"

#include <QBoxLayout>
#include <QPushButton>

namespace kickstand::forms {

WizardPage::WizardPage(const char *name, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QString::fromLatin1(setup::WizardTitle));
    setWindowIcon(platform::icons::programIcon(platform::icons::Program::Kickstand));
}

QPushButton *WizardPage::addButtons(QBoxLayout *layout, const QString &backText, const QString &forwardText,
                                    const char *forwardName)
{
    auto *row = new QHBoxLayout;
    cmdBack = new QPushButton(backText, this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    auto *forward = new QPushButton(forwardText, this);
    forward->setObjectName(QString::fromLatin1(forwardName));
    forward->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    row->addStretch();
    row->addWidget(cmdBack);
    row->addWidget(forward);
    row->addWidget(cmdCancel);
    layout->addLayout(row);
    return forward;
}

} // namespace kickstand::forms
