#include "kickstand/forms/PageParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kickstand::forms {

QLabel *namedLabel(QWidget *page, const char *name, const QString &text)
{
    auto *label = new QLabel(text, page);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

QRadioButton *namedOption(QWidget *page, const char *name, const QString &caption)
{
    auto *button = new QRadioButton(caption, page);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLineEdit *labelledTextBox(QWidget *page, QGridLayout *grid, int row, const QString &caption, const char *name,
                           const QString &text)
{
    auto *label = new QLabel(caption, page);
    auto *box = new QLineEdit(text, page);
    box->setObjectName(QString::fromLatin1(name));
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

} // namespace kickstand::forms
