#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Cp1252.h"

#include <QScrollBar>

namespace diagnostics::forms {

namespace {

// A control character stands in the text as a visible picture of itself, so that all of the
// text is shown and read out (a NUL would end it for assistive tools): U+2400 to U+241F for
// the C0 controls, U+2421 for DEL, U+FFFD for the C1 controls of the code page's five unused
// bytes. CR, LF and TAB keep their meaning.
QString withControlPictures(QString text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == u'\t')
            continue;
        if (u < 0x20)
            c = QChar(char16_t(0x2400 + u));
        else if (u == 0x7F)
            c = QChar(u'\u2421');
        else if (u >= 0x80 && u <= 0x9F)
            c = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

} // namespace

ResultsBoxView::ResultsBoxView(ResultsBox &box, QWidget *parent) : QPlainTextEdit(parent), m_box(box)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    connect(&m_box, &ResultsBox::changed, this, &ResultsBoxView::refresh);
    refresh();
}

void ResultsBoxView::refresh()
{
    QString text = withControlPictures(platform::Cp1252::toUnicode(m_box.text()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(text);
    moveCursor(QTextCursor::End);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

} // namespace diagnostics::forms
