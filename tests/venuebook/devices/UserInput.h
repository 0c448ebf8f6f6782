#pragma once

#include <QCheckBox>
#include <QTest>

// What a user does to the fields of the device dialogs.
namespace device_input {

// Replaces the text of a line edit or number field as typed.
inline void retype(QWidget *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// A click where a user aims, on the box itself rather than the middle of a wide widget.
inline void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

} // namespace device_input
