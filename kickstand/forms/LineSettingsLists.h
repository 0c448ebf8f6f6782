#pragma once

#include <QString>

class QComboBox;
class QGridLayout;
class QWidget;

namespace kickstand::forms {

// The three line-setting lists of the serial and modem pages, with their defaults selected.
struct LineSettingsLists {
    LineSettingsLists(QWidget *page, QGridLayout *grid, int firstRow);

    QComboBox *cboComPort;
    QComboBox *cboDataFormat;
    QComboBox *cboBaudRate;
};

// The notes above and below the lists.
inline const QString LineSettingsIntro = QStringLiteral(
    "The default communication settings (the settings typically used with Quenlow signs) are as follows:  ");
inline const QString LineSettingsAdjust =
    QStringLiteral("Please adjust the above settings to properly reflect your signs settings, if necessary.");

} // namespace kickstand::forms
