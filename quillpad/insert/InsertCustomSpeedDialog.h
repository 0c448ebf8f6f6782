#pragma once

#include "quillpad/insert/FieldCheck.h"

#include <QDialog>

class QLineEdit;

namespace quillpad::insert {

// "Insert Custom Speed": how long each page from here on holds, 0.1 to 409.5 seconds.
class InsertCustomSpeedDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr double MinSeconds = 0.1;
    static constexpr double MaxSeconds = 409.5;

    InsertCustomSpeedDialog(platform::Prompter &prompter, const QString &messageTitle, QWidget *parent = nullptr);

    // The hold time accepted with OK, in tenths of a second; 0 before.
    int tenths() const { return m_tenths; }

    // The tenths of a hold time as the code writes it: the seconds with one decimal ("%5.1f"),
    // the digits read without the point.
    static int tenthsOf(double seconds);

    void accept() override;

private:
    FieldCheck m_check;
    QLineEdit *m_holdTime;
    int m_tenths = 0;
};

} // namespace quillpad::insert
