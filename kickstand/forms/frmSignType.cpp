#include "kickstand/forms/frmSignType.h"

#include "kickstand/forms/PageParts.h"
#include "kickstand/setup/SignKind.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kickstand::forms {

namespace {

QComboBox *namedList(QWidget *page, const char *name)
{
    auto *box = new QComboBox(page);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

frmSignType::frmSignType(QWidget *parent)
    : WizardPage("frmSignType", parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(namedLabel(this, "Label1", QStringLiteral("What type of sign do you have?")));
    cboSignType = namedList(this, "cboSignType");
    layout->addWidget(cboSignType);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    lblColumns = namedLabel(this, "lblColumns", QStringLiteral("Columns:"));
    lblCharacters = namedLabel(this, "lblCharacters", QStringLiteral("Characters:"));
    lblCharacters->hide();
    cboColsChars = namedList(this, "cboColsChars");
    // The two labels share one place.
    grid->addWidget(lblColumns, 0, 0);
    grid->addWidget(lblCharacters, 0, 0);
    grid->addWidget(cboColsChars, 0, 1);
    lblRows = namedLabel(this, "lblRows", QStringLiteral("Rows:"));
    cboRows = namedList(this, "cboRows");
    grid->addWidget(lblRows, 1, 0);
    grid->addWidget(cboRows, 1, 1);
    optOneColor = namedOption(this, "optOneColor", QStringLiteral("Single Color"));
    optMultiColor = namedOption(this, "optMultiColor", QStringLiteral("Three Color"));
    layout->addWidget(optOneColor);
    layout->addWidget(optMultiColor);
    lblNoSignTypes = namedLabel(this, "lblNoSignTypes", NoSignTypesText);
    lblNoSignTypes->hide();
    layout->addWidget(lblNoSignTypes);
    cmdFinish = addButtons(layout, QStringLiteral("<<  &Back"), QStringLiteral("&Finish"), "cmdFinish");
    connect(cboSignType, &QComboBox::currentTextChanged, this, &frmSignType::showKindOf);
}

void frmSignType::setSignTypes(const QStringList &types)
{
    cboSignType->clear();
    cboSignType->addItems(types);
    const bool any = !types.isEmpty();
    lblNoSignTypes->setVisible(!any);
    cmdFinish->setEnabled(any);
    if (!any) {
        // Nothing to size or colour.
        for (QWidget *control :
             std::initializer_list<QWidget *>{lblColumns, lblRows, cboColsChars, cboRows, optOneColor, optMultiColor})
            control->setEnabled(false);
        return;
    }
    cboSignType->setCurrentIndex(0);
    showKindOf(cboSignType->currentText());
}

void frmSignType::showKindOf(const QString &signType)
{
    const setup::SignKind kind = setup::signKindOf(signType);
    if (kind == setup::SignKind::Preset) {
        for (QWidget *control :
             std::initializer_list<QWidget *>{lblColumns, lblRows, cboColsChars, cboRows, optOneColor, optMultiColor})
            control->setEnabled(false);
        lblCharacters->hide();
        return;
    }
    const setup::SizeChoices sizes = setup::sizeChoicesOf(kind);
    for (QWidget *control : std::initializer_list<QWidget *>{lblColumns, lblCharacters, lblRows, cboColsChars, cboRows,
                                                             optOneColor, optMultiColor})
        control->setEnabled(true);
    lblColumns->setVisible(!sizes.characters);
    lblCharacters->setVisible(sizes.characters);
    optMultiColor->setText(sizes.multiColorCaption);
    cboColsChars->clear();
    cboColsChars->addItems(sizes.first);
    cboRows->clear();
    cboRows->addItems(sizes.rows);
    optOneColor->setChecked(true);
    cboColsChars->setCurrentIndex(0);
    cboRows->setCurrentIndex(0);
}

} // namespace kickstand::forms
