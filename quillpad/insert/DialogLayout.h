#pragma once

#include <QList>
#include <QString>

#include <variant>

class QDialog;
class QDialogButtonBox;
class QFormLayout;
class QLayout;
class QWidget;

// How the insertion dialogs are laid out.
namespace quillpad::insert::DialogLayout {

// Adds the field with its label, whose mnemonic gives the field the focus.
void addField(QFormLayout &form, const QString &label, QWidget *field);
// A layout of the one field with its label.
QFormLayout *field(const QString &label, QWidget *field);

using Part = std::variant<QWidget *, QLayout *>;

// Lays the parts out from top to bottom, then OK and Cancel, which accept or reject the
// dialog (through its own accept(), so its checks run).
QDialogButtonBox *stack(QDialog &dialog, const QList<Part> &parts);

} // namespace quillpad::insert::DialogLayout
