#pragma once

#include "quillpad/settings/ProductInfo.h"

#include <QDialog>

namespace quillpad::settings::forms {

// "About <product name>": the program's icon, its product name, product version, special
// build, file description, file version and legal notice, with OK. Modal.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(const ProductInfo &product, QWidget *parent = nullptr);
};

} // namespace quillpad::settings::forms
