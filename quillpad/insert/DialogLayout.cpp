#include "quillpad/insert/DialogLayout.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quillpad::insert::DialogLayout {

void addField(QFormLayout &form, const QString &label, QWidget *field)
{
    auto *caption = new QLabel(label, field->parentWidget());
    caption->setBuddy(field);
    form.addRow(caption, field);
}

QFormLayout *field(const QString &label, QWidget *field)
{
    auto *form = new QFormLayout;
    addField(*form, label, field);
    return form;
}

QDialogButtonBox *stack(QDialog &dialog, const QList<Part> &parts)
{
    auto *layout = new QVBoxLayout(&dialog);
    for (const Part &part : parts) {
        if (QWidget *const *widget = std::get_if<QWidget *>(&part))
            layout->addWidget(*widget);
        else
            layout->addLayout(std::get<QLayout *>(part));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return buttons;
}

} // namespace quillpad::insert::DialogLayout
