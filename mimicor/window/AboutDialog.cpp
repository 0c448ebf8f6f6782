#include "mimicor/window/AboutDialog.h"

#include "mimicor/window/SimulatorInfo.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mimicor::window {

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QString::fromLatin1(Title));
    setModal(true);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("programIcon"));
    // The icon of the window the box belongs to.
    icon->setPixmap(windowIcon().pixmap(32, 32));

    auto *texts = new QVBoxLayout;
    auto addText = [&](const char *name, const QString &text) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        texts->addWidget(label);
    };
    addText("fileDescription", QString::fromLatin1(SimulatorInfo::FileDescription));
    addText("legalNotice", QString::fromLatin1(SimulatorInfo::LegalNotice));
    addText("fileVersion", QString::fromLatin1(SimulatorInfo::FileVersion));
    addText("specialBuild", QStringLiteral("(%1) %2").arg(SimulatorInfo::PictureBits)
                                .arg(QString::fromLatin1(SimulatorInfo::SpecialBuild)));

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *row = new QHBoxLayout(this);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    row->addWidget(buttons, 0, Qt::AlignTop);
    row->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace mimicor::window
