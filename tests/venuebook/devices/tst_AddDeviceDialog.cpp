#include "venuebook/devices/AddDeviceDialog.h"

#include "tests/fixtures/Controls.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using fixtures::control;
using venuebook::devices::AddDeviceDialog;
using namespace Qt::StringLiterals;

class tst_AddDeviceDialog : public QObject {
    Q_OBJECT
private slots:
    void listsSortedAndTakesSeveral_data();
    void listsSortedAndTakesSeveral();
};

void tst_AddDeviceDialog::listsSortedAndTakesSeveral_data()
{
    QTest::addColumn<QList<int>>("clickedRows");
    QTest::addColumn<QStringList>("selected");

    QTest::newRow("one") << QList<int>{2} << QStringList{u"Pager"_s};
    QTest::newRow("several, in list order") << QList<int>{3, 0, 1}
                                            << QStringList{u"alpha"_s, u"Modem"_s, u"Serial"_s};
    QTest::newRow("clicked twice is not chosen") << QList<int>{1, 3, 1} << QStringList{u"Serial"_s};
    QTest::newRow("none") << QList<int>{} << QStringList();
}

void tst_AddDeviceDialog::listsSortedAndTakesSeveral()
{
    QFETCH(QList<int>, clickedRows);
    QFETCH(QStringList, selected);

    AddDeviceDialog dialog({u"Serial"_s, u"Modem"_s, u"alpha"_s, u"Pager"_s});
    QCOMPARE(dialog.windowTitle(), u"Add Connection Device"_s);
    QCOMPARE(control<QLabel>(dialog, "prompt")->text().count(u'\n'), 1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *list = control<QListWidget>(dialog, "predefinedDevices");
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown.append(list->item(row)->text());
    QCOMPARE(shown, (QStringList{u"alpha"_s, u"Modem"_s, u"Pager"_s, u"Serial"_s}));

    for (const int row : clickedRows)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    control<QPushButton>(dialog, "okButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selected(), selected);
}

QTEST_MAIN(tst_AddDeviceDialog)
#include "tst_AddDeviceDialog.moc"
