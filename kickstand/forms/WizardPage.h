#pragma once

#include <QDialog>

class QBoxLayout;
class QPushButton;

namespace kickstand::forms {

// What every page of the wizard has: its caption and the buttons along its foot.
class WizardPage : public QDialog {
    Q_OBJECT
public:
    explicit WizardPage(const char *name, QWidget *parent = nullptr);

    QPushButton *cmdBack = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    // Adds Back, the forward button (Next or Finish, the default button) and Cancel.
    QPushButton *addButtons(QBoxLayout *layout, const QString &backText, const QString &forwardText,
                            const char *forwardName);
};

} // namespace kickstand::forms
