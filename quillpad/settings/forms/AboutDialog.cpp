#include "quillpad/settings/forms/AboutDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillpad::settings::forms {

AboutDialog::AboutDialog(const ProductInfo &product, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("About %1").arg(product.productName));
    setModal(true);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("programIcon"));
    const QIcon programIcon = QApplication::windowIcon();
    if (!programIcon.isNull())
        icon->setPixmap(programIcon.pixmap(32, 32));

    auto *texts = new QVBoxLayout;
    const std::pair<const char *, const QString *> shown[] = {
        {"productName", &product.productName},         {"productVersion", &product.productVersion},
        {"specialBuild", &product.specialBuild},       {"fileDescription", &product.fileDescription},
        {"fileVersion", &product.fileVersion},         {"legalNotice", &product.legalNotice},
    };
    for (const auto &[name, value] : shown) {
        auto *label = new QLabel(*value, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setVisible(!value->isEmpty());
        texts->addWidget(label);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &AboutDialog::accept);

    auto *row = new QHBoxLayout(this);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    row->addWidget(buttons, 0, Qt::AlignTop);
    row->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace quillpad::settings::forms
