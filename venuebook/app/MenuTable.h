#pragma once

#include <QList>
#include <QString>

namespace venuebook::app {

// One pop-up of the menu bar: its caption and its commands in order; 0 is a separator.
struct MenuPopup {
    QString caption;
    QList<int> commands;
};

namespace MenuTable {

// The menu bar: File, Edit, Messages, View, Help.
const QList<MenuPopup> &menuBar();

// The toolbar's commands in order; 0 is a separator.
const QList<int> &toolbar();

} // namespace MenuTable

} // namespace venuebook::app
