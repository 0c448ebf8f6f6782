#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// What the user types and picks in the counter editor's fields.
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

} // namespace user_input
