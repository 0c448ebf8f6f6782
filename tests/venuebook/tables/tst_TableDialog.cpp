#include "venuebook/tables/AddOrMoveDialog.h"
#include "venuebook/tables/TableDialog.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/tickerbox/ModalHand.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using fixtures::control;
using venuebook::tables::AddOrMoveDialog;
using venuebook::tables::shippedEffects;
using venuebook::tables::TableDialog;
using venuebook::tables::TableKind;

Q_DECLARE_METATYPE(TableKind)

namespace {

QStringList names(const QListWidget *list)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    return shown;
}

QListWidget *order(const TableDialog &dialog)
{
    return control<QListWidget>(dialog, "order");
}

void click(const QWidget &dialog, const char *button)
{
    QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
}

void selectRow(QListWidget *list, int row)
{
    const QRect place = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

} // namespace

class tst_TableDialog : public QObject {
    Q_OBJECT
private slots:
    void showsTheFileAsItsTable_data();
    void showsTheFileAsItsTable();
    void addPlacesTheEffectBeforeTheChosenItem();
    void moveKeepsTheEffect_data();
    void moveKeepsTheEffect();
    void deleteRemovesTheSelectedItem();
    void sixteenModesAreRefused_data();
    void sixteenModesAreRefused();
    void aMovedTuneItemTakesTheEffectsWholeCode();
};

void tst_TableDialog::showsTheFileAsItsTable_data()
{
    QTest::addColumn<TableKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::newRow("automode") << TableKind::Automode << u"Automode Table - site.aut"_s << u"Mode Order:"_s;
    QTest::newRow("tune") << TableKind::Tune << u"Tune File Table - site.aut"_s << u"Tune Order:"_s;
}

void tst_TableDialog::showsTheFileAsItsTable()
{
    QFETCH(TableKind, kind);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    fixtures::ScriptedPrompter prompter;
    TableDialog dialog(kind, u"site.aut"_s, "c0n3", shippedEffects(), prompter);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(names(order(dialog)), (QStringList{u"Flash"_s, u"Interlock"_s}));
    QVERIFY(!dialog.findChildren<QLabel *>().isEmpty());
    QCOMPARE(dialog.findChildren<QLabel *>().first()->text(), label);
    // Nothing selected: nothing to delete or move.
    QVERIFY(!control<QPushButton>(dialog, "deleteButton")->isEnabled());
    QVERIFY(!control<QPushButton>(dialog, "moveButton")->isEnabled());
    selectRow(order(dialog), 1);
    QVERIFY(control<QPushButton>(dialog, "deleteButton")->isEnabled());
    QVERIFY(control<QPushButton>(dialog, "moveButton")->isEnabled());
}

void tst_TableDialog::addPlacesTheEffectBeforeTheChosenItem()
{
    fixtures::ScriptedPrompter prompter;
    TableDialog dialog(TableKind::Automode, u"site.aut"_s, "c0n3", shippedEffects(), prompter);
    dialog.show();

    QStringList before;
    QString firstOffered;
    bool enabled = false;
    ModalHand<AddOrMoveDialog> hand([&](AddOrMoveDialog &add) {
        before = names(control<QListWidget>(add, "before"));
        auto *effects = control<QComboBox>(add, "effect");
        firstOffered = effects->currentText();
        enabled = effects->isEnabled();
        QCOMPARE(effects->count(), 27);
        QCOMPARE(control<QListWidget>(add, "before")->currentRow(), 2);
        effects->setCurrentIndex(effects->findText(u"Clock"_s));
        selectRow(control<QListWidget>(add, "before"), 1);
        click(add, "okButton");
    });
    click(dialog, "addButton");
    QVERIFY(hand.shown);
    QCOMPARE(before, (QStringList{u"Flash"_s, u"Interlock"_s, u"(move to end)"_s}));
    QCOMPARE(firstOffered, u"Flash"_s);
    QVERIFY(enabled);
    QCOMPARE(names(order(dialog)), (QStringList{u"Flash"_s, u"Clock"_s, u"Interlock"_s}));

    // Straight to the end, and Cancel changes nothing.
    ModalHand<AddOrMoveDialog> toEnd([](AddOrMoveDialog &add) { click(add, "okButton"); });
    click(dialog, "addButton");
    QVERIFY(toEnd.shown);
    ModalHand<AddOrMoveDialog> cancelled([](AddOrMoveDialog &add) { click(add, "cancelButton"); });
    click(dialog, "addButton");
    QVERIFY(cancelled.shown);
    QCOMPARE(names(order(dialog)), (QStringList{u"Flash"_s, u"Clock"_s, u"Interlock"_s, u"Flash"_s}));

    click(dialog, "okButton");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.packed(), QByteArray("c0v0n3c0"));
}

void tst_TableDialog::moveKeepsTheEffect_data()
{
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("before"); // in the "Before" list; 4 is "(move to end)"
    QTest::addColumn<QStringList>("result");
    QTest::newRow("first to the end") << 0 << 4 << QStringList{u"Hold"_s, u"Snow"_s, u"Clock"_s, u"Flash"_s};
    QTest::newRow("last to the front") << 3 << 0 << QStringList{u"Clock"_s, u"Flash"_s, u"Hold"_s, u"Snow"_s};
    QTest::newRow("down one place") << 1 << 3 << QStringList{u"Flash"_s, u"Snow"_s, u"Hold"_s, u"Clock"_s};
    QTest::newRow("before itself") << 2 << 2 << QStringList{u"Flash"_s, u"Hold"_s, u"Snow"_s, u"Clock"_s};
    QTest::newRow("before the next") << 2 << 3 << QStringList{u"Flash"_s, u"Hold"_s, u"Snow"_s, u"Clock"_s};
}

void tst_TableDialog::moveKeepsTheEffect()
{
    QFETCH(int, moved);
    QFETCH(int, before);
    QFETCH(QStringList, result);
    fixtures::ScriptedPrompter prompter;
    TableDialog dialog(TableKind::Automode, u"site.aut"_s, "c0b0n2v0", shippedEffects(), prompter);
    dialog.show();
    selectRow(order(dialog), moved);

    QString shownEffect;
    bool enabled = true;
    ModalHand<AddOrMoveDialog> hand([&](AddOrMoveDialog &move) {
        auto *effects = control<QComboBox>(move, "effect");
        shownEffect = effects->currentText();
        enabled = effects->isEnabled();
        selectRow(control<QListWidget>(move, "before"), before);
        click(move, "okButton");
    });
    click(dialog, "moveButton");
    QVERIFY(hand.shown);
    QCOMPARE(shownEffect, (QStringList{u"Flash"_s, u"Hold"_s, u"Snow"_s, u"Clock"_s}[moved]));
    QVERIFY(!enabled);
    QCOMPARE(names(order(dialog)), result);
    click(dialog, "okButton");
    QCOMPARE(dialog.packed().size(), 8);
}

void tst_TableDialog::deleteRemovesTheSelectedItem()
{
    fixtures::ScriptedPrompter prompter;
    TableDialog dialog(TableKind::Automode, u"site.aut"_s, "c0n3v0", shippedEffects(), prompter);
    dialog.show();
    selectRow(order(dialog), 1);
    click(dialog, "deleteButton");
    QCOMPARE(names(order(dialog)), (QStringList{u"Flash"_s, u"Clock"_s}));
    QVERIFY(!control<QPushButton>(dialog, "deleteButton")->isEnabled());
    QVERIFY(!control<QPushButton>(dialog, "moveButton")->isEnabled());
    click(dialog, "okButton");
    QCOMPARE(dialog.packed(), QByteArray("c0v0"));
}

void tst_TableDialog::sixteenModesAreRefused_data()
{
    QTest::addColumn<TableKind>("kind");
    QTest::addColumn<bool>("refused");
    QTest::newRow("automode") << TableKind::Automode << true;
    QTest::newRow("tune") << TableKind::Tune << false;
}

void tst_TableDialog::sixteenModesAreRefused()
{
    QFETCH(TableKind, kind);
    QFETCH(bool, refused);
    fixtures::ScriptedPrompter prompter;
    TableDialog dialog(kind, u"site.aut"_s, QByteArray("a0").repeated(15), shippedEffects(), prompter);
    dialog.show();
    QCOMPARE(order(dialog)->count(), 15);

    ModalHand<AddOrMoveDialog> hand([](AddOrMoveDialog &add) { click(add, "okButton"); });
    click(dialog, "addButton");
    QCOMPARE(hand.shown, !refused);
    QCOMPARE(order(dialog)->count(), refused ? 15 : 16);
    if (refused) {
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages[0].text, u"Only 15 modes are allowed in the table."_s);
        QCOMPARE(prompter.messages[0].icon, platform::Prompter::Icon::Exclamation);
    } else {
        QVERIFY(prompter.messages.isEmpty());
    }
}

void tst_TableDialog::aMovedTuneItemTakesTheEffectsWholeCode()
{
    // A tune's "c" stands for Flash; moved, it is Flash as the effect list has it, "c0".
    fixtures::ScriptedPrompter prompter;
    TableDialog dialog(TableKind::Tune, u"site.tun"_s, "cn3", shippedEffects(), prompter);
    dialog.show();
    selectRow(order(dialog), 0);
    ModalHand<AddOrMoveDialog> hand([](AddOrMoveDialog &move) { click(move, "okButton"); });
    click(dialog, "moveButton");
    QVERIFY(hand.shown);
    click(dialog, "okButton");
    QCOMPARE(dialog.packed(), QByteArray("n3c0"));
}

QTEST_MAIN(tst_TableDialog)
#include "tst_TableDialog.moc"
