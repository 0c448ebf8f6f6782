#include "quillpad/insert/InsertVariableDialog.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace quillpad::insert;
using fixtures::control;

class tst_InsertVariableDialog : public QObject {
    Q_OBJECT

private slots:
    void offersTheNamesSorted();
    void checksTheName_data();
    void checksTheName();
};

void tst_InsertVariableDialog::offersTheNamesSorted()
{
    fixtures::ScriptedPrompter prompter;
    InsertVariableDialog dialog({QStringLiteral("price"), QStringLiteral("Amount"), QStringLiteral("city")}, prompter,
                                QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Insert Variable"));
    QCOMPARE(dialog.findChild<QLabel *>()->text(), QStringLiteral("&Variable Name:"));
    const QComboBox *names = control<QComboBox>(dialog, "names");
    QVERIFY(names->isEditable());
    QStringList items;
    for (int i = 0; i < names->count(); ++i)
        items.append(names->itemText(i));
    QCOMPARE(items, (QStringList{QStringLiteral("Amount"), QStringLiteral("city"), QStringLiteral("price")}));
    QCOMPARE(names->currentText(), QString());
    QCOMPARE(names->lineEdit()->maxLength(), 251);
}

void tst_InsertVariableDialog::checksTheName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("a name") << QStringLiteral("price") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks only") << QStringLiteral("   ") << false;
}

void tst_InsertVariableDialog::checksTheName()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    fixtures::ScriptedPrompter prompter;
    InsertVariableDialog dialog({QStringLiteral("city")}, prompter, QStringLiteral("Title"));
    dialog.show();
    control<QComboBox>(dialog, "names")->setEditText(typed);
    dialog.accept();
    QCOMPARE(dialog.isVisible(), !accepted);
    if (accepted) {
        QCOMPARE(dialog.name(), typed);
        QVERIFY(prompter.messages.isEmpty());
    } else {
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages[0].text, QStringLiteral("You cannot leave the variable name empty."));
        QCOMPARE(prompter.messages[0].icon, platform::Prompter::Icon::Exclamation);
    }
}

QTEST_MAIN(tst_InsertVariableDialog)
#include "tst_InsertVariableDialog.moc"
