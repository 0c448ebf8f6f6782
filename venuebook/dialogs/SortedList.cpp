#include "venuebook/dialogs/SortedList.h"

#include <QListWidget>

namespace venuebook::dialogs::SortedList {

void add(QListWidget &list, const QString &text)
{
    int row = 0;
    while (row < list.count() && list.item(row)->text().compare(text, Qt::CaseInsensitive) <= 0)
        ++row;
    list.insertItem(row, text);
}

bool holds(const QListWidget &list, const QString &text)
{
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text().compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList texts(const QListWidget &list)
{
    QStringList all;
    for (int row = 0; row < list.count(); ++row)
        all.append(list.item(row)->text());
    return all;
}

} // namespace venuebook::dialogs::SortedList
