#pragma once

#include "tests/diagnostics/forms/link/ModalWatch.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include "platform/widgets/QtPrompter.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A prompter that shows Qt's own file dialogs and leaves every other question, and the
// shell's Open, to a scripted prompter.
class QtFileDialogs final : public platform::Prompter {
public:
    explicit QtFileDialogs(fixtures::ScriptedPrompter &others) : m_others(others) {}

    Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title) override
    {
        return m_others.message(text, buttons, icon, title);
    }
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText,
                                 Echo echo) override
    {
        return m_others.input(prompt, title, defaultText, echo);
    }
    QString openFileName(const QString &title, const QString &folder, const QString &filter,
                         MissingFile missing) override
    {
        return m_dialogs.openFileName(title, folder, filter, missing);
    }
    QString saveFileName(const QString &title, const QString &folder, const QString &filter) override
    {
        return m_dialogs.saveFileName(title, folder, filter);
    }
    bool shellOpen(const QString &path) override { return m_others.shellOpen(path); }

private:
    fixtures::ScriptedPrompter &m_others;
    platform::QtPrompter m_dialogs;
};

// Types `name` into the file dialog once it is up and presses its Open button, as a user
// does. A dialog that does not take the name stays open; it is then cancelled, so that the
// test goes on, and `refused` is set.
inline void typeIntoFileDialog(QObject *owner, const QString &name, bool &refused)
{
    onModal<QFileDialog>(owner, [name, &refused](QFileDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (!edit || !buttons || !dialog->isVisible())
            return false;
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog))
            return false;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, name);
        buttons->button(QDialogButtonBox::Open)->click();
        if (dialog->isVisible()) {
            refused = true;
            dialog->reject();
        }
        return true;
    });
}
