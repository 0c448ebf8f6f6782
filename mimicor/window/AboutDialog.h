#pragma once

#include <QDialog>

namespace mimicor::window {

// "About Tarsel Simulator": the program's icon, description, legal notice, version and
// build, with OK. Modal.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr char Title[] = "About Tarsel Simulator";

    explicit AboutDialog(QWidget *parent = nullptr);
};

} // namespace mimicor::window
