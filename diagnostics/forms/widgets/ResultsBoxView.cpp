#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Cp1252.h"

#include <QScrollBar>

namespace diagnostics::forms {

ResultsBoxView::ResultsBoxView(ResultsBox &box, QWidget *parent) : QPlainTextEdit(parent), m_box(box)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    connect(&m_box, &ResultsBox::changed, this, &ResultsBoxView::refresh);
    refresh();
}

void ResultsBoxView::refresh()
{
    QString text = platform::Cp1252::toUnicode(m_box.text());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(text);
    moveCursor(QTextCursor::End);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

} // namespace diagnostics::forms
