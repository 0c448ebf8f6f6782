#pragma once

#include "platform/widgets/ProductInfo.h"

#include <QDialog>

namespace platform {

// "About <product name>": the program's icon, its product name, version, special build, file
// description, file version and legal notice (those it has), with OK. Modal.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(const ProductInfo &product, QWidget *parent = nullptr);
};

} // namespace platform
