#include "suite/password/forms/PasswordFields.h"

#include "suite/password/forms/PasswordMessage.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace suite::password::forms {

QLineEdit *addPasswordField(QFormLayout *layout, QDialog *dialog, const QString &label, const char *name)
{
    auto *field = new QLineEdit(dialog);
    field->setObjectName(QString::fromLatin1(name));
    field->setEchoMode(QLineEdit::Password);
    auto *caption = new QLabel(label, dialog);
    caption->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    caption->setBuddy(field);
    layout->addRow(caption, field);
    return field;
}

void layOutPasswordDialog(QDialog *dialog, QFormLayout *fields)
{
    auto *buttons = new QDialogButtonBox(dialog);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancelButton"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void refuseEntry(platform::Prompter &prompter, const QString &why, QLineEdit *field)
{
    showPasswordMessage(prompter, why);
    field->setFocus();
    field->selectAll();
}

} // namespace suite::password::forms
