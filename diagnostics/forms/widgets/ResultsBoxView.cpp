#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/link/ResultsBox.h"

#include "platform/Cp1252.h"

#include <QAbstractTextDocumentLayout>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QtMath>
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
    // The scroll bar fills its own background, so that a change of its range repaints it
    // alone and not the frames around the box.
    verticalScrollBar()->setAutoFillBackground(true);
    m_frame.setSingleShot(true);
    connect(&m_frame, &QTimer::timeout, this, &ResultsBoxView::showPending);
    connect(&m_box, &ResultsBox::appended, this, &ResultsBoxView::takeAppended);
    connect(&m_box, &ResultsBox::replaced, this, &ResultsBoxView::takeNewText);
    connect(&m_box, &ResultsBox::changed, this, &ResultsBoxView::showAtNextFrame);
    showAll();
    showAtNextFrame();
}

void ResultsBoxView::showAll()
{
    m_newText = false;
    m_pending.clear();
    setPlainText(shown(m_box.text()));
    m_endsInCr = m_box.text().endsWith('\r');
}

void ResultsBoxView::takeNewText()
{
    // What was appended before is part of the new text, and so is all that comes until it is shown.
    m_newText = true;
    m_pending.clear();
    showAtNextFrame();
}

void ResultsBoxView::takeAppended(const QByteArray &bytes)
{
    if (!m_newText)
        m_pending += bytes;
    showAtNextFrame();
}

void ResultsBoxView::showAtNextFrame()
{
    if (m_frame.isActive())
        return;
    const QScreen *display = screen();
    const qreal rate = display && display->refreshRate() > 0 ? display->refreshRate() : 60;
    m_frame.start(qMax(1, qRound(1000 / rate)));
}

void ResultsBoxView::showPending()
{
    QTextBlock firstChanged;
    if (m_newText) {
        showAll();
    } else if (!m_pending.isEmpty()) {
        QString text = shown(m_pending);
        if (m_endsInCr && m_pending.startsWith('\n'))
            text.remove(0, 1);
        m_endsInCr = m_pending.endsWith('\r');
        m_pending.clear();
        firstChanged = document()->lastBlock();
        addAtEnd(text);
    }
    if (!textCursor().atEnd()) // text added at the end carries the caret along
        moveCursor(QTextCursor::End);
    // The lines shown move up as they are (the view scrolls what it has painted), and what
    // changed is painted: the last line as it was and the lines after it.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    if (firstChanged.isValid()) {
        const int top = qMax(0, qFloor(blockBoundingGeometry(firstChanged).translated(contentOffset()).top()));
        viewport()->update(0, top, viewport()->width(), viewport()->height() - top);
    }
}

void ResultsBoxView::addAtEnd(const QString &text)
{
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    {
        // For text of several lines the layout would have all that is shown repainted; what
        // changed is repainted by the caller instead.
        const QSignalBlocker quiet(layout);
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.insertText(text);
    }
    // The scroll bar learns the new size as the layout would have told it.
    emit layout->documentSizeChanged(layout->documentSize());
}

} // namespace diagnostics::forms
