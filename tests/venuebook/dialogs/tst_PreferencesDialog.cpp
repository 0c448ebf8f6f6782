#include "venuebook/dialogs/PreferencesDialog.h"

#include "suite/profile/VenuebookProfile.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/venuebook/devices/UserInput.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using fixtures::control;
using platform::Prompter;
using suite::profile::VenuebookProfile;
using venuebook::dialogs::PreferencesDialog;
using namespace Qt::StringLiterals;

class tst_PreferencesDialog : public QObject {
    Q_OBJECT
private slots:
    void closes_data();
    void closes();
    void failedWriteKeepsTheDialogOpen();
};

void tst_PreferencesDialog::closes_data()
{
    QTest::addColumn<QByteArray>("stored"); // the [Settings] line, empty for none
    QTest::addColumn<bool>("opensChecked");
    QTest::addColumn<bool>("click");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("saved");
    QTest::newRow("no setting, checked, OK") << QByteArray() << false << true << "okButton" << true;
    QTest::newRow("set, cleared, OK") << QByteArray("SaveSchedule=1") << true << true << "okButton" << false;
    QTest::newRow("set, left, OK") << QByteArray("SaveSchedule=1") << true << false << "okButton" << true;
    QTest::newRow("cleared, checked, Cancel") << QByteArray("SaveSchedule=0") << false << true << "cancelButton" << false;
    QTest::newRow("set, cleared, Cancel") << QByteArray("SaveSchedule=1") << true << true << "cancelButton" << true;
}

void tst_PreferencesDialog::closes()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, opensChecked);
    QFETCH(bool, click);
    QFETCH(QString, button);
    QFETCH(bool, saved);

    fixtures::TestFolders folders;
    QVERIFY(QDir().mkpath(folders.windows()));
    const QString path = QDir(folders.windows()).filePath(u"Venuebook.ini"_s);
    const QByteArray before = "[Settings]\r\nxSplit=200\r\n" + (stored.isEmpty() ? QByteArray() : stored + "\r\n");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();
    VenuebookProfile profile{platform::ProfileFile(path)};
    fixtures::ScriptedPrompter prompter;

    PreferencesDialog dialog(profile, prompter);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), u"Preferences"_s);
    QCOMPARE(dialog.findChild<QGroupBox *>()->title(), u"Scheduling"_s);
    auto *box = control<QCheckBox>(dialog, "saveSchedule");
    QCOMPARE(box->text(), u"Save run times for recently added messages"_s);
    QCOMPARE(box->isChecked(), opensChecked);
    if (click)
        device_input::clickBox(box);
    QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QVERIFY(prompter.messages.isEmpty());
    QCOMPARE(profile.read().saveSchedule(), saved);
    if (button == u"cancelButton"_s) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
}

void tst_PreferencesDialog::failedWriteKeepsTheDialogOpen()
{
    fixtures::TestFolders folders;
    // A folder where the profile should be: it cannot be written.
    const QString path = QDir(folders.windows()).filePath(u"Venuebook.ini"_s);
    QVERIFY(QDir().mkpath(path));
    VenuebookProfile profile{platform::ProfileFile(path)};
    fixtures::ScriptedPrompter prompter;

    PreferencesDialog dialog(profile, prompter);
    dialog.show();
    device_input::clickBox(control<QCheckBox>(dialog, "saveSchedule"));
    QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY2(prompter.messages[0].text.startsWith(QDir::toNativeSeparators(path) + u" could not be written: "_s),
             qPrintable(prompter.messages[0].text));
    QCOMPARE(prompter.messages[0].icon, Prompter::Icon::Exclamation);
}

QTEST_MAIN(tst_PreferencesDialog)
#include "tst_PreferencesDialog.moc"
