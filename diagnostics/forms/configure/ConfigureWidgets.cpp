#include "diagnostics/forms/configure/ConfigureWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace diagnostics::forms {

void ConfigureWidgets::add(QWidget *widget)
{
    Q_ASSERT(!m_widgets.contains(widget->objectName()));
    m_widgets.insert(widget->objectName(), widget);
}

QRadioButton *ConfigureWidgets::option(const QString &name) const
{
    return qobject_cast<QRadioButton *>(widget(name));
}

QCheckBox *ConfigureWidgets::check(const QString &name) const
{
    return qobject_cast<QCheckBox *>(widget(name));
}

QComboBox *ConfigureWidgets::list(const QString &name) const
{
    return qobject_cast<QComboBox *>(widget(name));
}

QLineEdit *ConfigureWidgets::box(const QString &name) const
{
    return qobject_cast<QLineEdit *>(widget(name));
}

QLabel *ConfigureWidgets::label(const QString &name) const
{
    return qobject_cast<QLabel *>(widget(name));
}

void ConfigureWidgets::setEnabled(const QStringList &names, bool enabled) const
{
    for (const QString &name : names) {
        if (QWidget *control = widget(name))
            control->setEnabled(enabled);
    }
}

void ConfigureWidgets::disableAndClear(const QString &name) const
{
    if (QCheckBox *box = check(name)) {
        box->setEnabled(false);
        box->setChecked(false);
    }
}

void ConfigureWidgets::enableAndClear(const QString &name) const
{
    if (QCheckBox *box = check(name)) {
        box->setEnabled(true);
        box->setChecked(false);
    }
}

void ConfigureWidgets::deselect(const QString &name) const
{
    QRadioButton *chosen = option(name);
    if (!chosen || !chosen->isChecked())
        return;
    m_commands->setExclusive(false);
    chosen->setChecked(false);
    m_commands->setExclusive(true);
}

} // namespace diagnostics::forms
