#pragma once

#include <QString>

class QDialog;
class QFormLayout;
class QLineEdit;

namespace platform {
class Prompter;
}

namespace suite::password::forms {

// A masked field with its label in a form layout, both named: the field `name`, the label
// `name` + "Label".
QLineEdit *addPasswordField(QFormLayout *layout, QDialog *dialog, const QString &label, const char *name);

// Lays the dialog out: the fields, then OK (the default button) and Cancel, wired to the
// dialog's accept() and reject(). The dialog keeps the size this gives it.
void layOutPasswordDialog(QDialog *dialog, QFormLayout *fields);

// Refuses what a field holds: says why in a plain box, then puts the focus back on the field
// with its text selected.
void refuseEntry(platform::Prompter &prompter, const QString &why, QLineEdit *field);

} // namespace suite::password::forms
