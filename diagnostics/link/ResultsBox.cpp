#include "diagnostics/link/ResultsBox.h"

namespace diagnostics {

void ResultsBox::append(QByteArrayView bytes)
{
    m_text.append(bytes);
    moveCaretToEnd();
}

void ResultsBox::setText(const QByteArray &text)
{
    m_text = text;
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
