#include "suite/password/forms/SetPasswordDialog.h"

#include "suite/password/PasswordStore.h"
#include "suite/password/forms/PasswordFields.h"
#include "suite/password/forms/PasswordMessage.h"

#include <QFormLayout>
#include <QLineEdit>

namespace suite::password::forms {

SetPasswordDialog::SetPasswordDialog(PasswordStore &store, platform::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_store(store), m_prompter(prompter), m_stored(store.stored())
{
    setObjectName(QStringLiteral("SetPasswordDialog"));
    setWindowTitle(QStringLiteral("Set Password"));
    setModal(true);

    auto *fields = new QFormLayout;
    m_old = addPasswordField(fields, this, QStringLiteral("&Old Password:"), "oldPassword");
    m_new = addPasswordField(fields, this, QStringLiteral("&New Password:"), "newPassword");
    m_verify = addPasswordField(fields, this, QStringLiteral("&Verify:"), "verifyPassword");
    if (!m_stored.isSet()) {
        m_old->setEnabled(false);
        fields->labelForField(m_old)->setEnabled(false);
    }
    layOutPasswordDialog(this, fields);
}

void SetPasswordDialog::setMaxLength(int characters)
{
    for (QLineEdit *field : {m_old, m_new, m_verify})
        field->setMaxLength(characters);
}

void SetPasswordDialog::accept()
{
    if (!m_stored.matches(m_old->text())) {
        refuseEntry(m_prompter, QStringLiteral("The old password entered is incorrect."), m_old);
        return;
    }
    if (m_new->text() != m_verify->text()) {
        refuseEntry(m_prompter, QStringLiteral("The new password does not match the verify password."), m_new);
        return;
    }
    if (!m_store.setPassword(m_new->text())) {
        const QString why = QStringLiteral("The password could not be saved.\r\n%1").arg(m_store.errorString());
        showPasswordMessage(m_prompter, why, platform::Prompter::Icon::Exclamation);
        return;
    }
    QDialog::accept();
}

} // namespace suite::password::forms
