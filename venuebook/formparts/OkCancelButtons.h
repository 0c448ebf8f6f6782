#pragma once

class QDialog;
class QDialogButtonBox;

namespace venuebook::formparts {

// "OK" (the default button, objectName "okButton") and "Cancel" ("cancelButton"), wired to
// the dialog's accept() and reject().
QDialogButtonBox *okCancelButtons(QDialog &dialog);

} // namespace venuebook::formparts
