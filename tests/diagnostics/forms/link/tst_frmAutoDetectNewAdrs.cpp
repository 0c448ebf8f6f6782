#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/forms/link/frmAutoDetectNewAdrs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace diagnostics;
using diagnostics::forms::frmAutoDetectNewAdrs;

class tst_frmAutoDetectNewAdrs : public QObject {
    Q_OBJECT
private slots:
    void takesTheTypedAddress_data();
    void takesTheTypedAddress();
};

void tst_frmAutoDetectNewAdrs::takesTheTypedAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("withEnter");

    QTest::newRow("digits") << QStringLiteral("12") << QStringLiteral("12") << false;
    QTest::newRow("upper-case hexadecimal") << QStringLiteral("AF") << QStringLiteral("AF") << false;
    QTest::newRow("lower-case letters dropped") << QStringLiteral("a1f") << QStringLiteral("1") << false;
    QTest::newRow("other characters dropped") << QStringLiteral("G-z %7") << QStringLiteral("7") << false;
    QTest::newRow("two characters at most") << QStringLiteral("1234") << QStringLiteral("12") << false;
    QTest::newRow("backspace passes") << QStringLiteral("1\b3") << QStringLiteral("3") << false;
    QTest::newRow("nothing typed") << QString() << QString() << false;
    QTest::newRow("Enter presses OK") << QStringLiteral("0C") << QStringLiteral("0C") << true;
}

void tst_frmAutoDetectNewAdrs::takesTheTypedAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, address);
    QFETCH(bool, withEnter);

    LinkTestServices services;
    Globals &globals = services.globals;
    globals.gAutoDetectAdrsEntered = true;
    frmAutoDetectNewAdrs dialog(services.context);
    QVERIFY(!globals.gAutoDetectAdrsEntered);
    QCOMPARE(dialog.windowTitle(), QString());
    QVERIFY(dialog.findChild<QLabel *>()->text()
            == QStringLiteral("What sign address would you like to try to retrieve the settings of?"));
    dialog.show();
    auto *txtAdrs = dialog.findChild<QLineEdit *>(QStringLiteral("txtAdrs"));
    auto *cmdOK = dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QCOMPARE(txtAdrs->text(), QStringLiteral("01"));
    QCOMPARE(cmdOK->text(), QStringLiteral("&OK"));

    txtAdrs->setFocus();
    QTest::keyClick(txtAdrs, Qt::Key_Backspace);
    QTest::keyClick(txtAdrs, Qt::Key_Backspace);
    QTest::keyClicks(txtAdrs, typed);
    QCOMPARE(txtAdrs->text(), address);
    QVERIFY(!globals.gAutoDetectAdrsEntered);

    if (withEnter)
        QTest::keyClick(txtAdrs, Qt::Key_Return);
    else
        QTest::mouseClick(cmdOK, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(globals.gAutoDetectAdrsEntered);
    QCOMPARE(globals.gAutoDetectAdrs, address);
}

QTEST_MAIN(tst_frmAutoDetectNewAdrs)
#include "tst_frmAutoDetectNewAdrs.moc"
