#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace diagnostics::forms {

class ConfigureWidgets;

struct ConfigureTab {
    QString caption;
    QWidget *page;
};

// The six pages of the configure dialog's tab control with every control of the commands,
// each named as the commands and handlers read it, with its caption, tool tip, entries,
// maximum length and text as designed, and registered in `widgets`. The command options
// join one exclusive group, which `widgets` is given; the date and time sub-options form
// a group each. The lists that the dialog's load fills (serial data format, master/slave)
// are left empty, and no list has an entry chosen.
QList<ConfigureTab> BuildConfigureTabs(ConfigureWidgets &widgets, QWidget *owner);

} // namespace diagnostics::forms
