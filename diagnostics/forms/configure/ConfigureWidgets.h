#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace diagnostics::forms {

// The controls of the configure dialog by the names its commands and handlers use
// (ControlName: "optSetUnit(1)", "cboTimeFormat"), and the one group that every command
// option belongs to, whichever tab it stands on.
class ConfigureWidgets {
public:
    // Registers a control under its object name.
    void add(QWidget *widget);

    QWidget *widget(const QString &name) const { return m_widgets.value(name); }
    QRadioButton *option(const QString &name) const;
    QCheckBox *check(const QString &name) const;
    QComboBox *list(const QString &name) const;
    QLineEdit *box(const QString &name) const;
    QLabel *label(const QString &name) const;

    void setEnabled(const QStringList &names, bool enabled) const;
    // A check box disabled, then cleared.
    void disableAndClear(const QString &check) const;
    // A check box enabled, then cleared.
    void enableAndClear(const QString &check) const;

    // The command options: choosing one deselects the one chosen before.
    QButtonGroup *commands() const { return m_commands; }
    void setCommands(QButtonGroup *group) { m_commands = group; }
    // Leaves a command option unselected; the group alone would keep its choice.
    void deselect(const QString &option) const;

private:
    QHash<QString, QWidget *> m_widgets;
    QButtonGroup *m_commands = nullptr;
};

} // namespace diagnostics::forms
