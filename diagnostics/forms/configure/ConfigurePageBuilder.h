#pragma once

#include "diagnostics/forms/configure/ConfigurePageLayout.h"

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace diagnostics::forms {

class ConfigureWidgets;

// Makes the controls of a designed tab, each named by ControlName with its command's member
// index, and registers them; the command options join `commands`, the sub-options of a frame
// a group of their own. Lists have no entry chosen.
class ConfigurePageBuilder {
public:
    ConfigurePageBuilder(ConfigureWidgets &widgets, QButtonGroup *commands) : m_widgets(widgets), m_commands(commands)
    {
    }

    QWidget *build(const PageLayout &tabLayout);

private:
    template <typename Widget>
    Widget *named(Widget *widget, const char *name, int index);
    int addCommand(QGridLayout *grid, int row, const CommandLayout &command, QWidget *page);
    void addFields(QGridLayout *grid, const std::vector<FieldLayout> &fields, int columns, int index, QWidget *frame);
    QComboBox *listOf(const char *name, int index, const QStringList &entries, QWidget *frame);
    QLineEdit *textBox(const FieldLayout &field, const char *name, int index, QWidget *frame);

    ConfigureWidgets &m_widgets;
    QButtonGroup *m_commands;
};

} // namespace diagnostics::forms
