#include "quillpad/insert/FieldCheck.h"

#include "platform/Prompter.h"

#include <QLineEdit>

namespace quillpad::insert {

void FieldCheck::refuse(QWidget *field, const QString &text)
{
    m_prompter.message(text, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation, m_messageTitle);
    field->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->selectAll();
}

std::optional<unsigned> FieldCheck::unsignedIn(QLineEdit *field, unsigned min, unsigned max)
{
    bool isNumber = false;
    const qulonglong value = field->text().trimmed().toULongLong(&isNumber);
    if (!isNumber) {
        refuse(field, QStringLiteral("Please enter a positive integer."));
        return std::nullopt;
    }
    if (value < min || value > max) {
        refuse(field, QStringLiteral("Please enter an integer between %1 and %2.").arg(min).arg(max));
        return std::nullopt;
    }
    return unsigned(value);
}

std::optional<double> FieldCheck::numberIn(QLineEdit *field, double min, double max)
{
    bool isNumber = false;
    const double value = field->text().trimmed().toDouble(&isNumber);
    if (!isNumber) {
        refuse(field, QStringLiteral("Please enter a number."));
        return std::nullopt;
    }
    // Written so that "nan" is out of range too.
    if (!(value >= min && value <= max)) {
        refuse(field, QStringLiteral("Please enter a number between %1 and %2.").arg(min).arg(max));
        return std::nullopt;
    }
    return value;
}

} // namespace quillpad::insert
