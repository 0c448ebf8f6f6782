#include "diagnostics/forms/widgets/KeyFilter.h"

#include <QLineEdit>

namespace diagnostics::forms {

KeyFilter::KeyFilter(QLineEdit *box, Allowed allowed)
    : QValidator(box), m_box(box), m_allowed(std::move(allowed)), m_before(box->text())
{
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
}

void KeyFilter::install(QLineEdit *box, Allowed allowed)
{
    box->setValidator(new KeyFilter(box, std::move(allowed)));
}

QValidator::State KeyFilter::validate(QString &input, int &) const
{
    // The box validates after it has recorded the change for undo. Text the program sets
    // leaves nothing to undo, an undo leaves something to redo: neither is an edit to refuse.
    // Refusing them would also be harmful, as a box whose text was refused once stops
    // undoing the refused edits that follow.
    if (!m_box->isUndoAvailable() || m_box->isRedoAvailable())
        return Acceptable;
    // What the edit brought in lies between the part before it and the part after it, both
    // of which it left as they were.
    const qsizetype shorter = qMin(input.size(), m_before.size());
    qsizetype head = 0;
    while (head < shorter && input[head] == m_before[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && input[input.size() - 1 - tail] == m_before[m_before.size() - 1 - tail])
        ++tail;
    for (const QChar c : QStringView(input).sliced(head, input.size() - head - tail)) {
        if (!m_allowed(c))
            return Invalid;
    }
    return Acceptable;
}

} // namespace diagnostics::forms
