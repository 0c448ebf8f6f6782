#include "venuebook/app/AboutDialog.h"

#include "venuebook/app/ProductInfo.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace venuebook::app {

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("About Tarselink Site Manager"));
    setModal(true);

    auto *texts = new QVBoxLayout;
    const auto addText = [&](const char *name, const QString &prefix, const char *value) {
        auto *label = new QLabel(prefix + QString::fromLatin1(value), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setVisible(value[0] != '\0');
        texts->addWidget(label);
    };
    addText("productName", QString(), ProductInfo::ProductName);
    addText("productVersion", QStringLiteral("Version "), ProductInfo::ProductVersion);
    addText("specialBuild", QString(), ProductInfo::SpecialBuild);
    addText("fileDescription", QString(), ProductInfo::FileDescription);
    addText("fileVersion", QStringLiteral("File version "), ProductInfo::FileVersion);
    addText("legalNotice", QString(), ProductInfo::LegalNotice);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Vertical, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *row = new QHBoxLayout(this);
    row->addLayout(texts, 1);
    row->addWidget(buttons, 0, Qt::AlignTop);
    row->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace venuebook::app
