#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

// A list box that keeps its entries sorted without regard to case.
namespace venuebook::dialogs::SortedList {

void add(QListWidget &list, const QString &text);
bool holds(const QListWidget &list, const QString &text); // without regard to case
QStringList texts(const QListWidget &list);

} // namespace venuebook::dialogs::SortedList
