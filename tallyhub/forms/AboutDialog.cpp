#include "tallyhub/forms/AboutDialog.h"
#include "tallyhub/forms/OkButton.h"
#include "tallyhub/forms/ProductInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyhub::forms {

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("About Tarselink Communications Manager"));
    setModal(true);

    auto *texts = new QVBoxLayout;
    auto addText = [&](const char *name, const QString &prefix, const char *value) {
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

    QPushButton *ok = okButton(*this);

    auto *row = new QHBoxLayout(this);
    row->addLayout(texts, 1);
    row->addWidget(ok, 0, Qt::AlignTop);
    row->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tallyhub::forms
