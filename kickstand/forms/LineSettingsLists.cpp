#include "kickstand/forms/LineSettingsLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace kickstand::forms {

namespace {

QComboBox *list(QWidget *page, QGridLayout *grid, int row, const char *labelName, const QString &caption,
                const char *name, const QStringList &items, const QString &chosen)
{
    auto *label = new QLabel(caption, page);
    label->setObjectName(QString::fromLatin1(labelName));
    auto *box = new QComboBox(page);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    box->setCurrentIndex(int(items.indexOf(chosen)));
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

} // namespace

LineSettingsLists::LineSettingsLists(QWidget *page, QGridLayout *grid, int firstRow)
    : cboComPort(list(page, grid, firstRow, "lblComPort", QStringLiteral("Com Port:"), "cboComPort",
                      {QStringLiteral("Com1"), QStringLiteral("Com2"), QStringLiteral("Com3"), QStringLiteral("Com4")},
                      QStringLiteral("Com1")))
    , cboDataFormat(list(page, grid, firstRow + 1, "lblDataFormat", QStringLiteral("Data Format:"), "cboDataFormat",
                         {QStringLiteral("7E2"), QStringLiteral("8N1")}, QStringLiteral("7E2")))
    , cboBaudRate(list(page, grid, firstRow + 2, "lblBaudRate", QStringLiteral("Baud Rate:"), "cboBaudRate",
                       {QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"),
                        QStringLiteral("38400")},
                       QStringLiteral("9600")))
{
}

} // namespace kickstand::forms
