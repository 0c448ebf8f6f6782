#include "quillpad/insert/InsertCustomSpeedDialog.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QLineEdit>
#include <QTest>

using namespace quillpad::insert;
using fixtures::control;

class tst_InsertCustomSpeedDialog : public QObject {
    Q_OBJECT

private slots:
    void opensOnATenth();
    void checksTheHoldTime_data();
    void checksTheHoldTime();
};

void tst_InsertCustomSpeedDialog::opensOnATenth()
{
    fixtures::ScriptedPrompter prompter;
    InsertCustomSpeedDialog dialog(prompter, QStringLiteral("Title"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Insert Custom Speed"));
    QCOMPARE(control<QLineEdit>(dialog, "holdTime")->text(), QStringLiteral("0.1"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.tenths(), 1);
}

void tst_InsertCustomSpeedDialog::checksTheHoldTime_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tenths");   // 0: refused
    QTest::addColumn<QString>("told");

    const QString range = QStringLiteral("Please enter a number between 0.1 and 409.5.");
    QTest::newRow("0.1") << QStringLiteral("0.1") << 1 << QString();
    QTest::newRow("409.5") << QStringLiteral("409.5") << 4095 << QString();
    QTest::newRow("2.5 with blanks") << QStringLiteral(" 2.5 ") << 25 << QString();
    QTest::newRow("rounded to tenths") << QStringLiteral("12.34") << 123 << QString();
    QTest::newRow("whole seconds") << QStringLiteral("7") << 70 << QString();
    QTest::newRow("below") << QStringLiteral("0.09") << 0 << range;
    QTest::newRow("zero") << QStringLiteral("0") << 0 << range;
    QTest::newRow("above") << QStringLiteral("409.51") << 0 << range;
    QTest::newRow("not a number") << QStringLiteral("fast") << 0 << QStringLiteral("Please enter a number.");
    QTest::newRow("empty") << QString() << 0 << QStringLiteral("Please enter a number.");
    QTest::newRow("nan") << QStringLiteral("nan") << 0 << range;
}

void tst_InsertCustomSpeedDialog::checksTheHoldTime()
{
    QFETCH(QString, typed);
    QFETCH(int, tenths);
    QFETCH(QString, told);

    fixtures::ScriptedPrompter prompter;
    InsertCustomSpeedDialog dialog(prompter, QStringLiteral("Title"));
    dialog.show();
    control<QLineEdit>(dialog, "holdTime")->setText(typed);
    dialog.accept();
    if (tenths == 0) {
        QVERIFY(dialog.isVisible());
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages[0].text, told);
        QCOMPARE(prompter.messages[0].icon, platform::Prompter::Icon::Exclamation);
        QCOMPARE(prompter.messages[0].title, QStringLiteral("Title"));
    } else {
        QVERIFY(!dialog.isVisible());
        QVERIFY(prompter.messages.isEmpty());
    }
    QCOMPARE(dialog.tenths(), tenths);
}

QTEST_MAIN(tst_InsertCustomSpeedDialog)
#include "tst_InsertCustomSpeedDialog.moc"
