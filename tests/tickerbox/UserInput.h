#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

// What the user types and picks in the editors' fields, and the lists they pick from.
namespace user_input {

// Replaces a field's text, as the user does: select it all, delete it, type.
inline void retype(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Opens the list, goes to the item and presses Return.
inline void chooseItem(QComboBox *list, const QString &text)
{
    const int index = list->findText(text);
    QVERIFY(index >= 0);
    list->setFocus();
    list->showPopup();
    list->view()->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
    QCOMPARE(list->currentText(), text);
}

// The texts of a list's items, in order, as the user sees them when it opens.
inline QStringList listItems(const QComboBox *list)
{
    QStringList texts;
    for (int index = 0; index < list->count(); ++index)
        texts << list->itemText(index);
    return texts;
}

} // namespace user_input
