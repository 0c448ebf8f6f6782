#pragma once

// What the tests of the group pane and the Group Editor do to their lists, around the
// groups' fixture.

#include "tests/fixtures/Controls.h"
#include "tests/venuebook/groups/GroupsFixture.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QTest>


namespace dialogtest {

using groupstest::Fixture;
using groupstest::Memberships;

inline QStringList texts(const QListWidget &list)
{
    QStringList all;
    for (int row = 0; row < list.count(); ++row)
        all.append(list.item(row)->text());
    return all;
}

// A click on the row of the list showing `text`, with the modifiers a user holds.
inline void clickRow(QListWidget &list, const QString &text, Qt::KeyboardModifiers modifiers = {})
{
    const QList<QListWidgetItem *> found = list.findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no row %s", qPrintable(text));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(found.first()).center());
}

inline void doubleClickRow(QListWidget &list, const QString &text)
{
    const QList<QListWidgetItem *> found = list.findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no row %s", qPrintable(text));
    const QPoint at = list.visualItemRect(found.first()).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

} // namespace dialogtest
