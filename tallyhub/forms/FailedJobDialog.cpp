#include "tallyhub/forms/FailedJobDialog.h"
#include "tallyhub/forms/OkButton.h"

#include "platform/Cp1252.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyhub::forms {

FailedJobDialog::FailedJobDialog(const QList<FailedJobDetails::Field> &fields, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FailedJobDialog"));
    setWindowTitle(QString::fromLatin1(Title));

    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("detailsGrid"));
    for (int row = 0; row < fields.size(); ++row) {
        auto *value = new QLabel(this);
        // Sign texts are shown as they are, never as markup.
        value->setTextFormat(Qt::PlainText);
        value->setText(platform::Cp1252::toUnicode(fields[row].value));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(new QLabel(fields[row].caption, this), row, 0);
        grid->addWidget(value, row, 1);
    }
    grid->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton(*this));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tallyhub::forms
