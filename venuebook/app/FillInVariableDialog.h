#pragma once

#include "venuebook/job/FillInQuestion.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace venuebook::app {

// "Fill-In Variable - " and the site's name: the value of one fill-in variable, with the words
// around it, and where the value holds. OK accepts; Abort (or Escape) rejects.
class FillInVariableDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int ValueLimit = 256;

    FillInVariableDialog(const venuebook::job::FillInQuestion &question, QWidget *parent = nullptr);

    // The value typed and the scope chosen.
    venuebook::job::FillInAnswer answer() const;

private:
    QLabel *m_replace;
    QLineEdit *m_value;
    QLabel *m_contextLabel;
    QPlainTextEdit *m_context;
    std::array<QRadioButton *, 3> m_scopes;
    QPushButton *m_ok;
    QPushButton *m_abort;
};

} // namespace venuebook::app
