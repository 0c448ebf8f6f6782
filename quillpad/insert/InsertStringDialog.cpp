#include "quillpad/insert/InsertStringDialog.h"

#include "quillpad/insert/DialogLayout.h"

#include <QFormLayout>
#include <QLineEdit>

namespace quillpad::insert {

InsertStringDialog::InsertStringDialog(platform::Prompter &prompter, const QString &messageTitle, QWidget *parent)
    : QDialog(parent), m_check(prompter, messageTitle), m_labelField(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Insert String"));
    m_labelField->setObjectName(QStringLiteral("label"));
    m_labelField->setMaxLength(1);
    DialogLayout::stack(*this, {DialogLayout::field(QStringLiteral("String &Label:"), m_labelField)});
}

std::optional<char> InsertStringDialog::labelOf(const QString &text)
{
    if (text.size() != 1)
        return std::nullopt;
    const char16_t c = text[0].unicode();
    if (c < u' ' || c > u'~' || c == u'0' || c == u'?')
        return std::nullopt;
    return char(c);
}

QString InsertStringDialog::refusalText()
{
    return QStringLiteral("Label must be one ASCII character between ' ' (20H) and '~' (7EH),\r\ninclusive, excluding "
                          "'0' (30H) and '?' (3FH).");
}

void InsertStringDialog::accept()
{
    m_label = labelOf(m_labelField->text());
    if (!m_label) {
        m_check.refuse(m_labelField, refusalText());
        return;
    }
    QDialog::accept();
}

} // namespace quillpad::insert
