#pragma once

#include <QDialog>

namespace tallyhub::forms {

// "About Tarselink Communications Manager": the program's name, version, description and
// legal notice, with OK. Modal.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
};

} // namespace tallyhub::forms
