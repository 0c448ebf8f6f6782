#include "platform/widgets/AboutDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

AboutDialog::AboutDialog(const ProductInfo &product, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("About %1").arg(product.productName));
    setModal(true);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("programIcon"));
    // The icon of the window the box belongs to, else the program's.
    const QIcon programIcon = windowIcon();
    if (!programIcon.isNull())
        icon->setPixmap(programIcon.pixmap(32, 32));

    auto *texts = new QVBoxLayout;
    const auto addText = [&](const char *name, const QString &prefix, const QString &value) {
        auto *label = new QLabel(prefix + value, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setVisible(!value.isEmpty());
        texts->addWidget(label);
    };
    addText("productName", QString(), product.productName);
    addText("productVersion", QStringLiteral("Version "), product.productVersion);
    addText("specialBuild", QString(), product.specialBuild);
    addText("fileDescription", QString(), product.fileDescription);
    addText("fileVersion", QStringLiteral("File version "), product.fileVersion);
    addText("legalNotice", QString(), product.legalNotice);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &AboutDialog::accept);

    auto *row = new QHBoxLayout(this);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    row->addWidget(buttons, 0, Qt::AlignTop);
    row->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace platform
