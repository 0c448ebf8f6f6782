#pragma once

#include "suite/password/StoredPassword.h"

#include <QDialog>

class QLineEdit;

namespace platform {
class Prompter;
}

namespace suite::password {
class PasswordStore;
}

namespace suite::password::forms {

// "Set Password": sets, changes or removes the program's password. The old password must be
// the stored one (read when the dialog is made; with none stored its field is disabled), and
// the new one typed twice alike; an empty new password removes the password. Cancel changes
// nothing.
class SetPasswordDialog : public QDialog {
    Q_OBJECT
public:
    SetPasswordDialog(PasswordStore &store, platform::Prompter &prompter, QWidget *parent = nullptr);

    // The longest password each field takes (the site manager's are 15 characters at most).
    void setMaxLength(int characters);

    void accept() override;

private:
    PasswordStore &m_store;
    platform::Prompter &m_prompter;
    StoredPassword m_stored;
    QLineEdit *m_old;
    QLineEdit *m_new;
    QLineEdit *m_verify;
};

} // namespace suite::password::forms
