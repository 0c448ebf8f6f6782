#pragma once

#include "kickstand/forms/WizardPage.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace kickstand::forms {

// The sign's type, size and colours. The types are the simulator's displays; with none to
// choose from, Finish stays disabled and the page says why.
class frmSignType : public WizardPage {
    Q_OBJECT
public:
    explicit frmSignType(QWidget *parent = nullptr);

    // Fills the type list and sets the page up for the first type.
    void setSignTypes(const QStringList &types);

    QComboBox *cboSignType;
    QLabel *lblColumns;
    QLabel *lblCharacters;
    QComboBox *cboColsChars;
    QLabel *lblRows;
    QComboBox *cboRows;
    QRadioButton *optOneColor;
    QRadioButton *optMultiColor;
    QLabel *lblNoSignTypes;
    QPushButton *cmdFinish;

private:
    void showKindOf(const QString &signType);
};

inline const QString NoSignTypesText = QStringLiteral(
    "The sign simulator's display list (mimicor.ini) is missing or empty, so there is no sign type to choose.");

} // namespace kickstand::forms
