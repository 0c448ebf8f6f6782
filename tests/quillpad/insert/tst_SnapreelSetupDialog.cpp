#include "quillpad/insert/SnapreelSetupDialog.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace quillpad::insert;
using fixtures::control;

class tst_SnapreelSetupDialog : public QObject {
    Q_OBJECT

private slots:
    void opensWithItsCaptionAndHolds();
    void checksTheHolds_data();
    void checksTheHolds();
};

void tst_SnapreelSetupDialog::opensWithItsCaptionAndHolds()
{
    fixtures::ScriptedPrompter prompter;
    SnapreelSetupDialog dialog(QStringLiteral("Snapreel fire, 6 frames"), prompter, QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Snapreel fire, 6 frames"));
    QCOMPARE(dialog.findChild<QGroupBox *>()->title(), QStringLiteral("Snapreel Setup"));
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels.append(label->text());
    QCOMPARE(labels, (QStringList{QStringLiteral("&Hold time per frame in tenths of seconds:"),
                                  QStringLiteral("&Trailing hold time in tenths of seconds:")}));
    QCOMPARE(control<QLineEdit>(dialog, "perFrame")->text(), QStringLiteral("1"));
    QCOMPARE(control<QLineEdit>(dialog, "trailing")->text(), QStringLiteral("0"));
}

void tst_SnapreelSetupDialog::checksTheHolds_data()
{
    QTest::addColumn<QString>("perFrame");
    QTest::addColumn<QString>("trailing");
    QTest::addColumn<QString>("told"); // empty: accepted

    QTest::newRow("least") << QStringLiteral("1") << QStringLiteral("0") << QString();
    QTest::newRow("most") << QStringLiteral("60000") << QStringLiteral("60000") << QString();
    QTest::newRow("no hold per frame") << QStringLiteral("0") << QStringLiteral("0")
                                       << QStringLiteral("Please enter an integer between 1 and 60000.");
    QTest::newRow("per frame too long") << QStringLiteral("60001") << QStringLiteral("0")
                                        << QStringLiteral("Please enter an integer between 1 and 60000.");
    QTest::newRow("trailing too long") << QStringLiteral("5") << QStringLiteral("60001")
                                       << QStringLiteral("Please enter an integer between 0 and 60000.");
    QTest::newRow("negative") << QStringLiteral("-1") << QStringLiteral("0")
                              << QStringLiteral("Please enter a positive integer.");
    QTest::newRow("not a number") << QStringLiteral("5") << QStringLiteral("x")
                                  << QStringLiteral("Please enter a positive integer.");
    QTest::newRow("beyond 32 bits") << QStringLiteral("4294967297") << QStringLiteral("0")
                                    << QStringLiteral("Please enter an integer between 1 and 60000.");
}

void tst_SnapreelSetupDialog::checksTheHolds()
{
    QFETCH(QString, perFrame);
    QFETCH(QString, trailing);
    QFETCH(QString, told);

    fixtures::ScriptedPrompter prompter;
    SnapreelSetupDialog dialog(QStringLiteral("Snapreel"), prompter, QStringLiteral("Title"));
    dialog.show();
    control<QLineEdit>(dialog, "perFrame")->setText(perFrame);
    control<QLineEdit>(dialog, "trailing")->setText(trailing);
    dialog.accept();
    if (told.isEmpty()) {
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.holds().perFrame, perFrame.toUInt());
        QCOMPARE(dialog.holds().trailing, trailing.toUInt());
        QVERIFY(prompter.messages.isEmpty());
    } else {
        QVERIFY(dialog.isVisible());
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages[0].text, told);
        QCOMPARE(prompter.messages[0].icon, platform::Prompter::Icon::Exclamation);
    }
}

QTEST_MAIN(tst_SnapreelSetupDialog)
#include "tst_SnapreelSetupDialog.moc"
