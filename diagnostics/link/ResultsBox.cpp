#include "diagnostics/link/ResultsBox.h"

namespace diagnostics {

void ResultsBox::append(QByteArrayView bytes)
{
    if (!bytes.isEmpty()) {
        const QByteArray added = bytes.toByteArray(); // `bytes` may point into the text itself
        m_text.append(added);
        emit appended(added);
    }
    moveCaretToEnd();
}

void ResultsBox::setText(const QByteArray &text)
{
    m_text = text;
    emit replaced();
    moveCaretToEnd();
}

void ResultsBox::clear()
{
    setText(QByteArray());
}

void ResultsBox::moveCaretToEnd()
{
    m_caret = m_text.size();
    emit changed();
}

} // namespace diagnostics
