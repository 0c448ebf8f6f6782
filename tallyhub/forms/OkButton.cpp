#include "tallyhub/forms/OkButton.h"

#include <QDialog>
#include <QPushButton>

namespace tallyhub::forms {

QPushButton *okButton(QDialog &dialog)
{
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    return ok;
}

} // namespace tallyhub::forms
