#include "venuebook/app/SiteManagerPassword.h"

#include "suite/password/PasswordStore.h"
#include "suite/password/forms/PasswordCheckDialog.h"

namespace venuebook::app {

SiteManagerPassword::SiteManagerPassword(suite::password::PasswordStore &store, platform::Prompter &prompter)
    : m_store(store), m_prompter(prompter)
{
}

bool SiteManagerPassword::pass()
{
    if (m_given)
        return true;
    if (!m_store.isSet()) {
        m_given = true;
        return true;
    }
    // A command that comes up while the dialog is open (a transmission the message editor
    // asked for, say) does not get a second dialog: it is given up.
    if (m_asking)
        return false;
    m_asking = true;
    // Centred on the desktop: the main window may not be shown yet, or be minimised.
    suite::password::forms::PasswordCheckDialog dialog(m_store, m_prompter,
                                                       suite::password::forms::PasswordCheckDialog::SiteManagerCaption);
    m_given = dialog.exec() == QDialog::Accepted;
    m_asking = false;
    return m_given;
}

} // namespace venuebook::app
