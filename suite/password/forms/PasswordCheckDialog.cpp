#include "suite/password/forms/PasswordCheckDialog.h"

#include "suite/password/PasswordStore.h"
#include "suite/password/forms/PasswordFields.h"

#include <QFormLayout>
#include <QLineEdit>

namespace suite::password::forms {

PasswordCheckDialog::PasswordCheckDialog(const PasswordStore &store, platform::Prompter &prompter,
                                         const QString &caption, QWidget *parent)
    : QDialog(parent), m_stored(store.stored()), m_prompter(prompter)
{
    setObjectName(QStringLiteral("PasswordCheckDialog"));
    setWindowTitle(caption);
    setModal(true);

    auto *fields = new QFormLayout;
    m_password = addPasswordField(fields, this, QStringLiteral("&Password:"), "password");
    layOutPasswordDialog(this, fields);
}

void PasswordCheckDialog::accept()
{
    if (!m_stored.matches(m_password->text())) {
        refuseEntry(m_prompter, QStringLiteral("The password entered is incorrect."), m_password);
        return;
    }
    QDialog::accept();
}

} // namespace suite::password::forms
