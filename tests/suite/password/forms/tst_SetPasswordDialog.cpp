#include "suite/password/forms/SetPasswordDialog.h"

#include "suite/password/PasswordHash.h"
#include "suite/password/PasswordStore.h"

#include "platform/ProfileFile.h"
#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/suite/password/PasswordSamples.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace password_samples;
using fixtures::control;
using platform::ProfileFile;
using platform::Prompter;
using suite::password::PasswordHash;
using suite::password::PasswordStore;
using suite::password::forms::SetPasswordDialog;

namespace {

const QString WrongOld = QStringLiteral("The old password entered is incorrect.");
const QString NoMatch = QStringLiteral("The new password does not match the verify password.");

PasswordStore editorStore()
{
    return PasswordStore(ProfileFile::winIni(), PasswordStore::EditorKey, QuickIterations);
}

QByteArray storedValue()
{
    return ProfileFile::winIni().value(PasswordStore::Section, PasswordStore::EditorKey);
}

} // namespace

class tst_SetPasswordDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void oldFieldOnlyWithAPassword_data();
    void oldFieldOnlyWithAPassword();
    void ok_data();
    void ok();
    void cancelChangesNothing();
    void failedSaveKeepsTheDialogOpen();

private:
    fixtures::TestFolders m_folders;
};

void tst_SetPasswordDialog::init()
{
    QDir(m_folders.windows()).removeRecursively();
    QDir().mkpath(m_folders.windows());
}

void tst_SetPasswordDialog::oldFieldOnlyWithAPassword_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("none") << QByteArray() << false;
    QTest::newRow("hash") << PasswordHash::of(QStringLiteral("x"), QuickIterations).text() << true;
    QTest::newRow("scrambled") << ScrambledOkz << true;
}

void tst_SetPasswordDialog::oldFieldOnlyWithAPassword()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, enabled);
    if (!stored.isEmpty())
        QVERIFY(ProfileFile::winIni().setValue(PasswordStore::Section, PasswordStore::EditorKey, stored));
    PasswordStore store = editorStore();
    fixtures::ScriptedPrompter prompter;
    SetPasswordDialog dialog(store, prompter);
    QCOMPARE(control<QLineEdit>(dialog, "oldPassword")->isEnabled(), enabled);
    QCOMPARE(control<QLabel>(dialog, "oldPasswordLabel")->isEnabled(), enabled);
    for (const char *name : {"oldPassword", "newPassword", "verifyPassword"})
        QCOMPARE(control<QLineEdit>(dialog, name)->echoMode(), QLineEdit::Password);
}

void tst_SetPasswordDialog::ok_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("verify");
    QTest::addColumn<QString>("message");     // empty: none, the dialog closes
    QTest::addColumn<QString>("focus");       // the field that has the focus after the message
    QTest::addColumn<QString>("opensWith");   // the password stored after OK...
    QTest::addColumn<bool>("set");            // ...and whether one is set at all

    const QByteArray hash = PasswordHash::of(QStringLiteral("Secret"), QuickIterations).text();
    const QString any = QStringLiteral("Tab\tand \u20ac\u4e2d");

    QTest::newRow("first password") << QByteArray() << QString() << any << any << QString() << QString() << any
                                    << true;
    QTest::newRow("changed") << hash << "Secret" << "Fresh" << "Fresh" << QString() << QString() << "Fresh" << true;
    QTest::newRow("old scrambled value replaced by a hash")
        << ScrambledOkz << "Okz" << "Okz" << "Okz" << QString() << QString() << "Okz" << true;
    QTest::newRow("removed") << hash << "Secret" << QString() << QString() << QString() << QString() << QString()
                             << false;
    QTest::newRow("old wrong") << hash << "secret" << "Fresh" << "Fresh" << WrongOld << "oldPassword" << "Secret"
                               << true;
    QTest::newRow("old wrong before verify") << hash << QString() << "a" << "b" << WrongOld << "oldPassword"
                                             << "Secret" << true;
    QTest::newRow("verify differs") << hash << "Secret" << "Fresh" << "fresh" << NoMatch << "newPassword" << "Secret"
                                    << true;
    QTest::newRow("verify differs, no password") << QByteArray() << QString() << "a" << QString() << NoMatch
                                                 << "newPassword" << QString() << false;
}

void tst_SetPasswordDialog::ok()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, verify);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, opensWith);
    QFETCH(bool, set);
    if (!stored.isEmpty())
        QVERIFY(ProfileFile::winIni().setValue(PasswordStore::Section, PasswordStore::EditorKey, stored));

    PasswordStore store = editorStore();
    fixtures::ScriptedPrompter prompter;
    SetPasswordDialog dialog(store, prompter);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Password"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    control<QLineEdit>(dialog, "oldPassword")->setText(oldPassword);
    control<QLineEdit>(dialog, "newPassword")->setText(newPassword);
    control<QLineEdit>(dialog, "verifyPassword")->setText(verify);
    // As a mouse click on OK does, the focus leaves the fields first.
    auto *ok = control<QPushButton>(dialog, "okButton");
    ok->setFocus();
    ok->click();

    if (message.isEmpty()) {
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages[0].text, message);
        QCOMPARE(prompter.messages[0].icon, Prompter::Icon::None);
        QVERIFY(dialog.isVisible());
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(dialog, focus));
        QCOMPARE(storedValue(), stored);
    }
    QCOMPARE(store.isSet(), set);
    QCOMPARE(ProfileFile::winIni().contains(PasswordStore::Section, PasswordStore::EditorKey), set);
    if (set) {
        QVERIFY(store.stored().matches(opensWith));
        if (message.isEmpty())
            QVERIFY(storedValue().startsWith("pbkdf2-sha256$"));
    }
}

void tst_SetPasswordDialog::cancelChangesNothing()
{
    const QByteArray hash = PasswordHash::of(QStringLiteral("Secret"), QuickIterations).text();
    QVERIFY(ProfileFile::winIni().setValue(PasswordStore::Section, PasswordStore::EditorKey, hash));
    PasswordStore store = editorStore();
    fixtures::ScriptedPrompter prompter;
    SetPasswordDialog dialog(store, prompter);
    dialog.show();
    control<QLineEdit>(dialog, "oldPassword")->setText(QStringLiteral("Secret"));
    control<QPushButton>(dialog, "cancelButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(storedValue(), hash);
    QVERIFY(prompter.messages.isEmpty());
}

void tst_SetPasswordDialog::failedSaveKeepsTheDialogOpen()
{
    // A folder where the file should be: nothing can be written there.
    QVERIFY(QDir().mkpath(ProfileFile::winIni().path()));
    PasswordStore store = editorStore();
    fixtures::ScriptedPrompter prompter;
    SetPasswordDialog dialog(store, prompter);
    dialog.show();
    control<QLineEdit>(dialog, "newPassword")->setText(QStringLiteral("Fresh"));
    control<QLineEdit>(dialog, "verifyPassword")->setText(QStringLiteral("Fresh"));
    control<QPushButton>(dialog, "okButton")->click();
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY(prompter.messages[0].text.startsWith(QStringLiteral("The password could not be saved.")));
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(tst_SetPasswordDialog)
#include "tst_SetPasswordDialog.moc"
