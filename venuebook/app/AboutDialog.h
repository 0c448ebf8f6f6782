#pragma once

#include <QDialog>

namespace venuebook::app {

// "About Tarselink Site Manager": the program's name, version, description and legal notice,
// with OK. Modal.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
};

} // namespace venuebook::app
