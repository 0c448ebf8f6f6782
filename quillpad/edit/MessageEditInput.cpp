// What reaches the text control from the keyboard, the input method, the clipboard and drops.
#include "quillpad/edit/MessageEdit.h"

#include "quillpad/edit/DocumentCells.h"
#include "quillpad/edit/cells/CellClipboardFormat.h"
#include "quillpad/edit/cells/OutsideText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace quillpad::edit {

using suite::message::MessageLine;

QList<QKeyCombination> MessageEdit::defaultApplicationKeys()
{
    // The message editor's own accelerators: attribute codes, simulate, snippet capture,
    // new page and new line.
    QList<QKeyCombination> keys;
    for (Qt::Key key : {Qt::Key_A, Qt::Key_E, Qt::Key_R, Qt::Key_W, Qt::Key_B, Qt::Key_L, Qt::Key_D, Qt::Key_T,
                        Qt::Key_F, Qt::Key_H})
        keys.append(QKeyCombination(Qt::ControlModifier, key));
    for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier}) {
        keys.append(QKeyCombination(modifier, Qt::Key_Return));
        keys.append(QKeyCombination(modifier, Qt::Key_Enter));
    }
    return keys;
}

bool MessageEdit::isApplicationKey(const QKeyEvent *event) const
{
    const QKeyCombination pressed(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
    return m_applicationKeys.contains(pressed);
}

bool MessageEdit::event(QEvent *event)
{
    // Left unaccepted, the key goes to the application's shortcut instead of the editor.
    if (event->type() == QEvent::ShortcutOverride && isApplicationKey(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    return QTextEdit::event(event);
}

namespace {

bool isTypedText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & Qt::ControlModifier))
        return false;
    for (QChar c : text) {
        if (!c.isPrint() && c != QLatin1Char('\t'))
            return false;
    }
    return true;
}

} // namespace

void MessageEdit::keyPressEvent(QKeyEvent *event)
{
    if (isApplicationKey(event)) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        setOverwriteMode(!overwriteMode());
        emit overwriteModeChanged(overwriteMode());
        event->accept();
        return;
    }
    if (isReadOnly()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Every break is a paragraph break: no soft line breaks.
        insertPiece({MessageLine{{}, true}, MessageLine{{}, true}});
        event->accept();
        return;
    }
    if (isTypedText(event)) {
        typeText(event->text());
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void MessageEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (isReadOnly() || event->commitString().isEmpty()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
    QTextEdit::inputMethodEvent(&preeditOnly);
    typeText(event->commitString());
    event->accept();
}

void MessageEdit::typeText(const QString &text)
{
    const std::optional<QList<QByteArray>> lines = outsideTextLines(text);
    if (!lines) {
        emit editRefused(EditRefusal::ParagraphMark);
        return;
    }
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() && !overwriteMode()) {
        // Plain typing stays out of an edit block so that a run of it undoes as one.
        insertLines(cursor, plainLines(*lines));
        setTextCursor(cursor);
        return;
    }
    cursor.beginEditBlock();
    if (!cursor.hasSelection()) {
        const int over = std::min(int(lines->first().size()), cursor.block().length() - 1 - cursor.positionInBlock());
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, over);
    }
    cursor.removeSelectedText();
    insertLines(cursor, plainLines(*lines));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void MessageEdit::insertPiece(const QList<MessageLine> &lines)
{
    if (const EditRefusal refusal = pictureLimitRefusal(dataStringsOf(lines)); refusal != EditRefusal::None) {
        emit editRefused(refusal);
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertLines(cursor, lines);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

QMimeData *MessageEdit::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const QList<MessageLine> lines = linesBetween(*document(), cursor.selectionStart(), cursor.selectionEnd());
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(CellMimeType), encodeCells(lines));
    data->setText(plainTextOf(lines));
    return data;
}

bool MessageEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasFormat(QString::fromLatin1(CellMimeType)) || source->hasText();
}

void MessageEdit::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly())
        return;
    const QString cellType = QString::fromLatin1(CellMimeType);
    if (source->hasFormat(cellType)) {
        if (const auto lines = decodeCells(source->data(cellType))) {
            insertPiece(*lines);
            return;
        }
    }
    if (!source->hasText())
        return;
    const std::optional<QList<QByteArray>> lines = outsideTextLines(source->text());
    if (!lines) {
        emit editRefused(EditRefusal::ParagraphMark);
        return;
    }
    insertPiece(plainLines(*lines));
}

} // namespace quillpad::edit
