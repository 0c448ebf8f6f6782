#pragma once

#include <QValidator>

#include <functional>

class QLineEdit;

namespace diagnostics::forms {

// Keeps the characters that `allowed` refuses out of a text box, however they would come in:
// typed, pasted, dropped or from an input method. An edit that would bring in a refused
// character is undone as a whole. Edits that bring in nothing (Backspace, Delete, cutting)
// always pass, and text the program sets is taken as it is.
class KeyFilter : public QValidator {
    Q_OBJECT
public:
    using Allowed = std::function<bool(QChar)>;

    // The filter lives as long as the box.
    static void install(QLineEdit *box, Allowed allowed);

    State validate(QString &input, int &pos) const override;

private:
    KeyFilter(QLineEdit *box, Allowed allowed);
    QLineEdit *m_box;
    Allowed m_allowed;
    // The box's text before the change being validated.
    QString m_before;
};

} // namespace diagnostics::forms
