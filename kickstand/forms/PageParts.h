#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace kickstand::forms {

QLabel *namedLabel(QWidget *page, const char *name, const QString &text);
QRadioButton *namedOption(QWidget *page, const char *name, const QString &caption);
// A text box with its label in a row of the grid.
QLineEdit *labelledTextBox(QWidget *page, QGridLayout *grid, int row, const QString &caption, const char *name,
                           const QString &text = {});

} // namespace kickstand::forms
