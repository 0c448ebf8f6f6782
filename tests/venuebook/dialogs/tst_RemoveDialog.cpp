#include "venuebook/dialogs/RemoveDialog.h"

#include "tests/fixtures/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using fixtures::control;
using venuebook::dialogs::RemoveDialog;
using namespace Qt::StringLiterals;

class tst_RemoveDialog : public QObject {
    Q_OBJECT
private slots:
    void shows_data();
    void shows();
    void answers_data();
    void answers();
};

void tst_RemoveDialog::shows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("names");
    QTest::newRow("messages") << "Messages" << QStringList{u"a.msw"_s, u"b.msw"_s} << "Remove Messages" << "Messages:"
                              << "a.msw, b.msw";
    QTest::newRow("groups") << "Groups" << QStringList{u"East"_s} << "Remove Groups" << "Groups:" << "East";
    QTest::newRow("sites") << "Sites" << QStringList{u"Lobby"_s, u"Hall"_s, u"Gate"_s} << "Remove Sites"
                           << "WARNING!  You will be REMOVING sites!" << "Lobby, Hall, Gate";
}

void tst_RemoveDialog::shows()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, items);
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    QFETCH(QString, names);

    RemoveDialog dialog(kind, items);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(control<QLabel>(dialog, "prompt")->text(), prompt);
    auto *field = control<QLineEdit>(dialog, "names");
    QCOMPARE(field->text(), names);
    // A user cannot change what is to be removed.
    QVERIFY(field->isReadOnly());
    QTest::keyClicks(field, u"x"_s);
    QCOMPARE(field->text(), names);
}

void tst_RemoveDialog::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "okButton" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "cancelButton" << int(QDialog::Rejected);
}

void tst_RemoveDialog::answers()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    RemoveDialog dialog(u"Groups"_s, {u"East"_s});
    dialog.show();
    QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
    QCOMPARE(dialog.result(), result);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_RemoveDialog)
#include "tst_RemoveDialog.moc"
