#include "suite/password/forms/PasswordCheckDialog.h"

#include "suite/password/PasswordHash.h"
#include "suite/password/PasswordStore.h"

#include "platform/ProfileFile.h"
#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/suite/password/PasswordSamples.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace password_samples;
using fixtures::control;
using platform::ProfileFile;
using platform::Prompter;
using suite::password::PasswordHash;
using suite::password::PasswordStore;
using suite::password::forms::PasswordCheckDialog;

class tst_PasswordCheckDialog : public QObject {
    Q_OBJECT
private slots:
    void okOnlyWithThePassword_data();
    void okOnlyWithThePassword();
    void cancelCloses();

private:
    fixtures::TestFolders m_folders;
};

void tst_PasswordCheckDialog::okOnlyWithThePassword_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    const QByteArray hash = PasswordHash::of(QStringLiteral("Secret"), QuickIterations).text();
    QTest::newRow("hash, right") << hash << QStringLiteral("Secret") << true;
    QTest::newRow("hash, case differs") << hash << QStringLiteral("secret") << false;
    QTest::newRow("hash, nothing typed") << hash << QString() << false;
    QTest::newRow("scrambled, right") << ScrambledOkz << QStringLiteral("Okz") << true;
    QTest::newRow("scrambled, wrong") << ScrambledOkz << QStringLiteral("Ok") << false;
}

void tst_PasswordCheckDialog::okOnlyWithThePassword()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QVERIFY(ProfileFile::winIni().setValue(PasswordStore::Section, PasswordStore::EditorKey, stored));

    fixtures::ScriptedPrompter prompter;
    PasswordCheckDialog dialog(PasswordStore::editor(), prompter);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Editor Password"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *field = control<QLineEdit>(dialog, "password");
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    field->setText(typed);
    // As a mouse click on OK does, the focus leaves the fields first.
    auto *ok = control<QPushButton>(dialog, "okButton");
    ok->setFocus();
    ok->click();

    if (accepted) {
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        return;
    }
    QCOMPARE(prompter.messages.size(), 1);
    QCOMPARE(prompter.messages[0].text, QStringLiteral("The password entered is incorrect."));
    QCOMPARE(prompter.messages[0].icon, Prompter::Icon::None);
    QCOMPARE(prompter.messages[0].buttons, Prompter::Buttons::Ok);
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::focusWidget(), field);
}

void tst_PasswordCheckDialog::cancelCloses()
{
    QVERIFY(ProfileFile::winIni().setValue(PasswordStore::Section, PasswordStore::SiteManagerKey,
                                           PasswordHash::of(QStringLiteral("Secret"), QuickIterations).text()));
    fixtures::ScriptedPrompter prompter;
    PasswordCheckDialog dialog(PasswordStore::siteManager(), prompter, PasswordCheckDialog::SiteManagerCaption);
    dialog.show();
    control<QLineEdit>(dialog, "password")->setText(QStringLiteral("Secret"));
    control<QPushButton>(dialog, "cancelButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(prompter.messages.isEmpty());
}

QTEST_MAIN(tst_PasswordCheckDialog)
#include "tst_PasswordCheckDialog.moc"
