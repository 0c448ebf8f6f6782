#include "venuebook/dialogs/CreateNewGroupDialog.h"

#include "tests/fixtures/Controls.h"
#include "tests/venuebook/devices/UserInput.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using fixtures::control;
using venuebook::dialogs::CreateNewGroupDialog;
using namespace Qt::StringLiterals;

class tst_CreateNewGroupDialog : public QObject {
    Q_OBJECT
private slots:
    void opens();
    void returns_data();
    void returns();
};

void tst_CreateNewGroupDialog::opens()
{
    CreateNewGroupDialog dialog;
    dialog.show();
    QCOMPARE(dialog.windowTitle(), u"Create New Group"_s);
    QCOMPARE(dialog.findChild<QLabel *>()->text(), u"New Group Name:"_s);
    QVERIFY(control<QLineEdit>(dialog, "newGroupName")->text().isEmpty());
    auto *join = control<QCheckBox>(dialog, "joinGroup");
    QCOMPARE(join->text(), u"Join this group"_s);
    QVERIFY(join->isChecked());
}

void tst_CreateNewGroupDialog::returns_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("clearJoin");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("joins");
    QTest::newRow("joining") << "North" << false << "North" << true;
    QTest::newRow("not joining") << "North" << true << "North" << false;
    QTest::newRow("blanks around the name") << "  East Wing  " << false << "East Wing" << true;
    QTest::newRow("nothing typed") << "" << false << "" << true;
}

void tst_CreateNewGroupDialog::returns()
{
    QFETCH(QString, typed);
    QFETCH(bool, clearJoin);
    QFETCH(QString, name);
    QFETCH(bool, joins);
    CreateNewGroupDialog dialog;
    dialog.show();
    QTest::keyClicks(control<QLineEdit>(dialog, "newGroupName"), typed);
    if (clearJoin)
        device_input::clickBox(control<QCheckBox>(dialog, "joinGroup"));
    QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.name(), name);
    QCOMPARE(dialog.joins(), joins);
}

QTEST_MAIN(tst_CreateNewGroupDialog)
#include "tst_CreateNewGroupDialog.moc"
