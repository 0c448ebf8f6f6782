#pragma once

class QDialog;
class QPushButton;

namespace tallyhub::forms {

// The dialog's default "OK" button, which accepts it.
QPushButton *okButton(QDialog &dialog);

} // namespace tallyhub::forms
