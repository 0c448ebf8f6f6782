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

// What the widget shows for bytes of the box: a CR LF is one line break, and so is a lone CR
// or LF. Every break becomes a LF, so that the document never pairs a CR with a LF itself.
QString shown(QByteArrayView bytes)
{
    QString text = withControlPictures(platform::Cp1252::toUnicode(bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

ResultsBoxView::ResultsBoxView(ResultsBox &box, QWidget *parent) : QPlainTextEdit(parent), m_box(box)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    connect(&m_box, &ResultsBox::appended, this, &ResultsBoxView::showAppended);
    connect(&m_box, &ResultsBox::replaced, this, &ResultsBoxView::showAll);
    connect(&m_box, &ResultsBox::changed, this, &ResultsBoxView::showEnd);
    showAll();
    showEnd();
}

void ResultsBoxView::showAll()
{
    setPlainText(shown(m_box.text()));
    m_endsInCr = m_box.text().endsWith('\r');
}

void ResultsBoxView::showAppended(const QByteArray &bytes)
{
    QString text = shown(bytes);
    if (m_endsInCr && bytes.startsWith('\n'))
        text.remove(0, 1);
    m_endsInCr = bytes.endsWith('\r');
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

void ResultsBoxView::showEnd()
{
    if (!textCursor().atEnd()) // text appended at the end carries the caret along
        moveCursor(QTextCursor::End);
    if (m_scrollPending)
        return;
    // Scrolling moves the whole picture, so lines that come in together scroll it once.
    m_scrollPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scrollPending = false;
            verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        },
        Qt::QueuedConnection);
}

} // namespace diagnostics::forms
