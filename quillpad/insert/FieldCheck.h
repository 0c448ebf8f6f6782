#pragma once

#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace platform {
class Prompter;
}

namespace quillpad::insert {

// The checks of a dialog's fields on OK: a value that will not do is refused with a message,
// and the field gets the focus back so that the dialog stays open on it.
class FieldCheck {
public:
    FieldCheck(platform::Prompter &prompter, QString messageTitle)
        : m_prompter(prompter), m_messageTitle(std::move(messageTitle))
    {
    }

    // A whole number from `min` to `max`.
    std::optional<unsigned> unsignedIn(QLineEdit *field, unsigned min, unsigned max);
    // A decimal number from `min` to `max`.
    std::optional<double> numberIn(QLineEdit *field, double min, double max);

    // Tells the user why the field's value will not do, with the exclamation icon, and puts
    // the focus back on the field.
    void refuse(QWidget *field, const QString &text);

private:
    platform::Prompter &m_prompter;
    QString m_messageTitle;
};

} // namespace quillpad::insert
