#pragma once

#include "quillpad/insert/FieldCheck.h"

#include <QDialog>

#include <optional>

class QLineEdit;

namespace quillpad::insert {

// "Insert String": the label of the string file the String code shows.
class InsertStringDialog : public QDialog {
    Q_OBJECT

public:
    InsertStringDialog(platform::Prompter &prompter, const QString &messageTitle, QWidget *parent = nullptr);

    // The label accepted with OK; nothing before.
    std::optional<char> label() const { return m_label; }

    // A label is one ASCII character from ' ' to '~', but neither '0' nor '?'.
    static std::optional<char> labelOf(const QString &text);

    static QString refusalText();

    void accept() override;

private:
    FieldCheck m_check;
    QLineEdit *m_labelField;
    std::optional<char> m_label;
};

} // namespace quillpad::insert
