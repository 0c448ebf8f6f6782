#include "venuebook/devices/DeviceNameDialog.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using fixtures::control;
using platform::Prompter;
using venuebook::devices::DeviceNameDialog;
using namespace Qt::StringLiterals;

class tst_DeviceNameDialog : public QObject {
    Q_OBJECT
private slots:
    void looks();
    void ok_data();
    void ok();
    void cancel();
};

void tst_DeviceNameDialog::looks()
{
    fixtures::ScriptedPrompter prompter;
    DeviceNameDialog dialog({}, prompter);
    QCOMPARE(dialog.windowTitle(), u"Custom/Rename Connection Device"_s);
    QCOMPARE(dialog.findChild<QLabel *>()->text(), u"Connection Device Name:"_s);
    QVERIFY(control<QLineEdit>(dialog, "deviceName")->text().isEmpty());
}

void tst_DeviceNameDialog::ok_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // empty: taken

    const QString exists = u"A connection device with that name already exists.\nPlease enter a new name."_s;
    QTest::newRow("new name") << "Lobby Sign" << "";
    QTest::newRow("empty") << "" << "You have not entered a connection device name yet.";
    QTest::newRow("listed") << "Serial" << exists;
    QTest::newRow("listed, other case") << "sERIAL" << exists;
    QTest::newRow("a name the profile cannot keep")
        << "A=B" << "A connection device name cannot hold the character =.\nPlease enter a new name.";
    QTest::newRow("the simulator's name")
        << "tarselsimulator"
        << "The name tarselsimulator is reserved for the site manager's own use.\nPlease enter a new name.";
}

void tst_DeviceNameDialog::ok()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    fixtures::ScriptedPrompter prompter;
    DeviceNameDialog dialog({u"Modem"_s, u"Serial"_s}, prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *field = control<QLineEdit>(dialog, "deviceName");
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);

    if (refusal.isEmpty()) {
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.name(), typed);
        return;
    }
    QCOMPARE(prompter.messages.size(), 1);
    QCOMPARE(prompter.messages[0].text, refusal);
    QCOMPARE(prompter.messages[0].icon, Prompter::Icon::Exclamation);
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), typed);
}

void tst_DeviceNameDialog::cancel()
{
    fixtures::ScriptedPrompter prompter;
    DeviceNameDialog dialog({u"Serial"_s}, prompter);
    dialog.show();
    QTest::keyClicks(control<QLineEdit>(dialog, "deviceName"), u"Serial"_s);
    control<QPushButton>(dialog, "cancelButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(prompter.messages.isEmpty());
}

QTEST_MAIN(tst_DeviceNameDialog)
#include "tst_DeviceNameDialog.moc"
