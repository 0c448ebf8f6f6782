#include "quillpad/insert/InsertStringDialog.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace quillpad::insert;
using fixtures::control;

class tst_InsertStringDialog : public QObject {
    Q_OBJECT

private slots:
    void showsTheField();
    void checksTheLabel_data();
    void checksTheLabel();
};

void tst_InsertStringDialog::showsTheField()
{
    fixtures::ScriptedPrompter prompter;
    InsertStringDialog dialog(prompter, QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Insert String"));
    QCOMPARE(dialog.findChild<QLabel *>()->text(), QStringLiteral("String &Label:"));
    QCOMPARE(control<QLineEdit>(dialog, "label")->maxLength(), 1);
}

void tst_InsertStringDialog::checksTheLabel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("label"); // -1: refused

    QTest::newRow("A") << QStringLiteral("A") << int('A');
    QTest::newRow("blank") << QStringLiteral(" ") << int(' ');
    QTest::newRow("tilde") << QStringLiteral("~") << int('~');
    QTest::newRow("1") << QStringLiteral("1") << int('1');
    QTest::newRow("zero") << QStringLiteral("0") << -1;
    QTest::newRow("question mark") << QStringLiteral("?") << -1;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("not ASCII") << QStringLiteral("\u00E9") << -1;
    QTest::newRow("control character") << QStringLiteral("\t") << -1;
}

void tst_InsertStringDialog::checksTheLabel()
{
    QFETCH(QString, typed);
    QFETCH(int, label);

    fixtures::ScriptedPrompter prompter;
    InsertStringDialog dialog(prompter, QStringLiteral("Title"));
    dialog.show();
    control<QLineEdit>(dialog, "label")->setText(typed);
    dialog.accept();
    if (label < 0) {
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.label());
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages[0].text,
                 QStringLiteral("Label must be one ASCII character between ' ' (20H) and '~' (7EH),\r\ninclusive, "
                                "excluding '0' (30H) and '?' (3FH)."));
        QCOMPARE(prompter.messages[0].icon, platform::Prompter::Icon::Exclamation);
    } else {
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.label(), std::optional<char>(char(label)));
        QVERIFY(prompter.messages.isEmpty());
    }
}

QTEST_MAIN(tst_InsertStringDialog)
#include "tst_InsertStringDialog.moc"
