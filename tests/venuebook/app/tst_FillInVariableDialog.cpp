// The fill-in question as the operator sees it in the middle of a transmission.
#include "venuebook/app/FillInVariableDialog.h"
#include "venuebook/app/FillInVariableDialogs.h"

#include "tests/fixtures/Controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

using fixtures::control;
using venuebook::job::FillInAnswer;
using venuebook::job::FillInQuestion;
using venuebook::app::FillInVariableDialog;

namespace {

FillInQuestion priceQuestion(const QByteArray &offered = "1.00")
{
    return {"Price", "Caf\xe9 Nord", "lunch.msw", "Soup of the day Price\r\nper bowl", offered};
}

// The question asked over a main window that the transmission keeps disabled; `user` answers
// the dialog once it is up.
std::optional<FillInAnswer> askOver(const FillInQuestion &question, const std::function<void(FillInVariableDialog &)> &user)
{
    QWidget main;
    main.show();
    main.setEnabled(false);
    venuebook::app::FillInVariableDialogs dialogs(main);
    QTimer::singleShot(0, &main, [&] {
        auto *dialog = main.findChild<FillInVariableDialog *>();
        if (!dialog)
            qFatal("the fill-in dialog did not come up");
        user(*dialog);
        // A check that failed left the dialog up.
        if (dialog->isVisible())
            dialog->reject();
    });
    return dialogs.ask(question);
}

void click(const FillInVariableDialog &dialog, const char *button)
{
    QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
}

} // namespace

class tst_FillInVariableDialog : public QObject {
    Q_OBJECT

private slots:
    void showsTheVariableItsWordsAndTheOfferedValue();
    void okGivesWhatWasTypedAndWhereItHolds_data();
    void okGivesWhatWasTypedAndWhereItHolds();
    void abortAndEscapeGiveNothing_data();
    void abortAndEscapeGiveNothing();
    void theValueTakesAtMost256Characters();
};

void tst_FillInVariableDialog::showsTheVariableItsWordsAndTheOfferedValue()
{
    const std::optional<FillInAnswer> answer = askOver(priceQuestion(), [](FillInVariableDialog &dialog) {
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.isModal());
        QVERIFY(dialog.isEnabled());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Fill-In Variable - Caf\u00e9 Nord"));
        QCOMPARE(control<QLabel>(dialog, "replaceLabel")->text(), QStringLiteral("Replace Price with:"));
        QCOMPARE(control<QLineEdit>(dialog, "valueEdit")->text(), QStringLiteral("1.00"));
        QCOMPARE(control<QLabel>(dialog, "contextLabel")->text(), QStringLiteral("Context - lunch.msw:"));
        QCOMPARE(control<QPlainTextEdit>(dialog, "contextText")->toPlainText(),
                 QStringLiteral("Soup of the day Price\nper bowl"));
        QCOMPARE(control<QGroupBox>(dialog, "whereGroup")->title(), QStringLiteral("Where to Replace"));
        const QStringList scopes{QStringLiteral("This message only"),
                                 QStringLiteral("This message and any remaining messages in this site"),
                                 QStringLiteral("This and any other message in this and all remaing sites")};
        for (int i = 0; i < 3; ++i) {
            const auto *radio = control<QRadioButton>(dialog, QStringLiteral("scope%1").arg(i));
            QCOMPARE(radio->text(), scopes.at(i));
            QCOMPARE(radio->isChecked(), i == 0);
        }
        QCOMPARE(control<QPushButton>(dialog, "okButton")->text(), QStringLiteral("OK"));
        QCOMPARE(control<QPushButton>(dialog, "abortButton")->text(), QStringLiteral("Abort"));
        click(dialog, "okButton");
    });
    // Confirmed as offered.
    QVERIFY(answer);
    QCOMPARE(answer->value, QByteArray("1.00"));
    QCOMPARE(answer->scope, 0);
}

void tst_FillInVariableDialog::okGivesWhatWasTypedAndWhereItHolds_data()
{
    QTest::addColumn<QByteArray>("offered");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("scope");
    QTest::addColumn<QByteArray>("value");

    QTest::addRow("typing replaces the offered value") << QByteArray("1.00") << QStringLiteral("2.50") << 0
                                                       << QByteArray("2.50");
    QTest::addRow("nothing offered") << QByteArray() << QStringLiteral("caf\u00e9") << 1 << QByteArray("caf\xe9");
    QTest::addRow("every remaining site") << QByteArray("x") << QStringLiteral("y") << 2 << QByteArray("y");
    QTest::addRow("an empty value") << QByteArray("1.00") << QString() << 0 << QByteArray();
}

void tst_FillInVariableDialog::okGivesWhatWasTypedAndWhereItHolds()
{
    QFETCH(QByteArray, offered);
    QFETCH(QString, typed);
    QFETCH(int, scope);
    QFETCH(QByteArray, value);
    const std::optional<FillInAnswer> answer = askOver(priceQuestion(offered), [&](FillInVariableDialog &dialog) {
        QLineEdit *edit = control<QLineEdit>(dialog, "valueEdit");
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(edit->hasFocus());
        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::mouseClick(control<QRadioButton>(dialog, QStringLiteral("scope%1").arg(scope)), Qt::LeftButton);
        // Enter is OK.
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QVERIFY(answer);
    QCOMPARE(answer->value, value);
    QCOMPARE(answer->scope, scope);
}

void tst_FillInVariableDialog::abortAndEscapeGiveNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addRow("Abort") << false;
    QTest::addRow("Escape") << true;
}

void tst_FillInVariableDialog::abortAndEscapeGiveNothing()
{
    QFETCH(bool, escape);
    const std::optional<FillInAnswer> answer = askOver(priceQuestion(), [&](FillInVariableDialog &dialog) {
        QTest::keyClicks(control<QLineEdit>(dialog, "valueEdit"), QStringLiteral("9.99"));
        if (escape)
            QTest::keyClick(control<QLineEdit>(dialog, "valueEdit"), Qt::Key_Escape);
        else
            click(dialog, "abortButton");
    });
    QVERIFY(!answer);
}

void tst_FillInVariableDialog::theValueTakesAtMost256Characters()
{
    const std::optional<FillInAnswer> answer = askOver(priceQuestion({}), [](FillInVariableDialog &dialog) {
        QTest::keyClicks(control<QLineEdit>(dialog, "valueEdit"), QString(300, QLatin1Char('a')));
        click(dialog, "okButton");
    });
    QVERIFY(answer);
    QCOMPARE(answer->value, QByteArray(256, 'a'));
}

QTEST_MAIN(tst_FillInVariableDialog)
#include "tst_FillInVariableDialog.moc"
