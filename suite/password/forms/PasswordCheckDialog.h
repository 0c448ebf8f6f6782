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

// Asks for the program's password: OK closes the dialog only when the password typed is the
// stored one (read when the dialog is made). The caller shows it only when a password is set,
// and ends, or gives up what it was doing, when it is cancelled.
class PasswordCheckDialog : public QDialog {
    Q_OBJECT
public:
    static inline const QString EditorCaption = QStringLiteral("Editor Password");
    static inline const QString SiteManagerCaption = QStringLiteral("Site Manager Password");

    PasswordCheckDialog(const PasswordStore &store, platform::Prompter &prompter,
                        const QString &caption = EditorCaption, QWidget *parent = nullptr);

    void accept() override;

private:
    StoredPassword m_stored;
    platform::Prompter &m_prompter;
    QLineEdit *m_password;
};

} // namespace suite::password::forms
