#include "quillpad/edit/MessageEdit.h"

#include "quillpad/edit/CodePictureFormat.h"
#include "quillpad/edit/CodePictureObject.h"
#include "quillpad/edit/DocumentCells.h"
#include "quillpad/edit/cells/OutsideText.h"
#include "platform/Cp1252.h"
#include "suite/message/MswFile.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>

namespace quillpad::edit {

using suite::message::Message;
using suite::message::MessageCell;
using suite::message::MessageLine;

MessageEdit::MessageEdit(const icons::IconLibrary *icons, QWidget *parent)
    : QTextEdit(parent), m_pictures(new CodePictureObject(icons, this)), m_applicationKeys(defaultApplicationKeys())
{
    setAcceptRichText(false);
    setAutoFormatting(QTextEdit::AutoNone);
    setLineWrapMode(QTextEdit::NoWrap);
    document()->documentLayout()->registerHandler(CodePictureObjectType, m_pictures);
    applyTabWidth();

    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (m_tabStopsPending)
            applyTabWidth();
    });
    connect(document(), &QTextDocument::modificationChanged, this, &MessageEdit::modifiedChanged);
    for (auto signal : {&QTextEdit::undoAvailable, &QTextEdit::redoAvailable, &QTextEdit::copyAvailable})
        connect(this, signal, this, &MessageEdit::commandAvailabilityChanged);
    connect(this, &QTextEdit::textChanged, this, &MessageEdit::commandAvailabilityChanged);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MessageEdit::commandAvailabilityChanged);
}

MessageEdit::~MessageEdit() = default;

void MessageEdit::setMessage(const Message &message)
{
    m_carried = message;
    m_carried.lines.clear();
    m_pictureIds.clear();
    m_pictureData.clear();

    QTextDocument *doc = document();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(message.lines.isEmpty() ? noLineFormat() : QTextBlockFormat());
    cursor.setBlockCharFormat(plainFormat());
    insertLines(cursor, message.lines);
    // The last line's paragraph end is its own, not the one of the empty document's block.
    if (!message.lines.isEmpty())
        cursor.setBlockFormat(withEndsParagraph(cursor.blockFormat(), message.lines.last().endsParagraph));
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    setTextCursor(QTextCursor(doc));
    setTabWidth(message.tabWidth);
}

Message MessageEdit::message() const
{
    Message message = m_carried;
    message.lines = allLines(*document());
    return message;
}

void MessageEdit::markDocumentSaved()
{
    document()->setModified(false);
}

bool MessageEdit::isModified() const
{
    return document()->isModified();
}

void MessageEdit::setModified(bool modified)
{
    document()->setModified(modified);
}

void MessageEdit::insertText(QByteArrayView text)
{
    QList<QByteArray> lines;
    for (QByteArrayView rest = text;;) {
        const qsizetype mark = rest.indexOf(ParagraphMark);
        lines.append(rest.first(mark < 0 ? rest.size() : mark).toByteArray());
        if (mark < 0)
            break;
        rest = rest.sliced(mark + 1);
    }
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    cursor.beginEditBlock();
    insertLines(cursor, plainLines(lines));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

LineColumn MessageEdit::caretPosition() const
{
    const QTextCursor cursor = textCursor();
    return {cursor.blockNumber(), cursor.positionInBlock()};
}

int MessageEdit::absoluteCaretPosition() const
{
    return textCursor().position();
}

void MessageEdit::setCaretPosition(LineColumn at)
{
    const QTextDocument *doc = document();
    const QTextBlock block = doc->findBlockByNumber(std::clamp(at.line, 0, doc->blockCount() - 1));
    setAbsoluteCaretPosition(block.position() + std::clamp(at.column, 0, block.length() - 1));
}

void MessageEdit::setAbsoluteCaretPosition(int position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(position, 0, document()->characterCount() - 1));
    setTextCursor(cursor);
}

void MessageEdit::clearSelection()
{
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

std::optional<SelectionEnds> MessageEdit::selectionEnds() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return std::nullopt;
    const auto at = [this](int position) {
        const QTextBlock block = document()->findBlock(position);
        return LineColumn{block.blockNumber(), position - block.position()};
    };
    return SelectionEnds{at(cursor.anchor()), at(cursor.position())};
}

int MessageEdit::lineCount() const
{
    return document()->blockCount();
}

MessageLine MessageEdit::line(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid())
        return {};
    return linesBetween(*document(), block.position(), block.position() + block.length() - 1).value(0);
}

LineContent MessageEdit::lineContent(int number) const
{
    LineContent content;
    for (const MessageCell &cell : line(number).cells) {
        content.text += char(cell.byte);
        int id = 0;
        if (cell.isPicture()) {
            id = m_pictureIds.value(cell.dataString);
            if (id == 0) {
                m_pictureData.append(cell.dataString);
                id = int(m_pictureData.size());
                m_pictureIds.insert(cell.dataString, id);
            }
        }
        content.pictureIds.append(id);
    }
    return content;
}

QByteArray MessageEdit::pictureData(int pictureId) const
{
    return m_pictureData.value(pictureId - 1);
}

EditRefusal MessageEdit::pictureLimitRefusal(const QSet<QByteArray> &incoming) const
{
    if (incoming.isEmpty())
        return EditRefusal::None;
    QSet<QByteArray> all = documentDataStrings(*document());
    all.unite(incoming);
    return all.size() > suite::message::MaxPictureEntries ? EditRefusal::TooManyPictures : EditRefusal::None;
}

EditRefusal MessageEdit::insertPicture(const QByteArray &dataString, CaretPlacement placement)
{
    if (const EditRefusal refusal = dataStringRefusal(dataString); refusal != EditRefusal::None)
        return refusal;
    if (const EditRefusal refusal = pictureLimitRefusal({dataString}); refusal != EditRefusal::None)
        return refusal;
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    cursor.beginEditBlock();
    insertLines(cursor, {MessageLine{{MessageCell::picture(dataString)}, true}});
    cursor.endEditBlock();
    if (placement == CaretPlacement::Before)
        cursor.movePosition(QTextCursor::PreviousCharacter);
    setTextCursor(cursor);
    return EditRefusal::None;
}

int MessageEdit::distinctPictureCount() const
{
    return int(documentDataStrings(*document()).size());
}

void MessageEdit::setPicturesShown(bool shown)
{
    if (shown == m_pictures->isShown())
        return;
    m_pictures->setShown(shown);
    document()->markContentsDirty(0, document()->characterCount());
    viewport()->update();
}

bool MessageEdit::picturesShown() const
{
    return m_pictures->isShown();
}

void MessageEdit::beginUndoGroup()
{
    if (m_undoGroupDepth++ == 0) {
        m_undoGroup = QTextCursor(document());
        m_undoGroup.beginEditBlock();
    }
}

void MessageEdit::endUndoGroup()
{
    if (m_undoGroupDepth == 0)
        return;
    if (--m_undoGroupDepth == 0) {
        m_undoGroup.endEditBlock();
        m_undoGroup = QTextCursor();
    }
}

void MessageEdit::setDefaultFont(const QString &face, int pointSize)
{
    QFont font(face);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    document()->setDefaultFont(font);
    applyTabWidth();
}

void MessageEdit::setTabWidth(int spaces)
{
    if (spaces < 1 || spaces > 100)
        return;
    m_tabWidth = spaces;
    applyTabWidth();
}

void MessageEdit::applyTabWidth()
{
    // Measuring a space loads a glyph of the face, and with the first one the face's hinting,
    // which no empty document needs: the stops are placed once it holds something.
    m_tabStopsPending = document()->isEmpty();
    if (m_tabStopsPending)
        return;
    setTabStopDistance(m_tabWidth * QFontMetricsF(document()->defaultFont()).horizontalAdvance(QLatin1Char(' ')));
}

bool MessageEdit::isCommandAvailable(EditCommand command) const
{
    const bool hasText = !document()->isEmpty();
    switch (command) {
    case EditCommand::Undo: return !isReadOnly() && document()->isUndoAvailable();
    case EditCommand::Redo: return !isReadOnly() && document()->isRedoAvailable();
    case EditCommand::Cut: return !isReadOnly() && textCursor().hasSelection();
    case EditCommand::Copy: return textCursor().hasSelection();
    case EditCommand::Paste: return canPaste();
    case EditCommand::SelectAll:
    case EditCommand::Find: return hasText;
    case EditCommand::Replace: return !isReadOnly() && hasText;
    case EditCommand::Print:
    case EditCommand::PrintPreview: return true;
    }
    return false;
}

QTextCursor MessageEdit::findFrom(const QString &needle, const QTextCursor &from, FindOptions options) const
{
    QTextDocument::FindFlags flags;
    if (options.backward)
        flags |= QTextDocument::FindBackward;
    if (options.caseSensitive)
        flags |= QTextDocument::FindCaseSensitively;
    if (options.wholeWords)
        flags |= QTextDocument::FindWholeWords;
    return document()->find(needle, from, flags);
}

namespace {

// What is looked for, as it could stand in the text: the object replacement character of a
// picture (or any character the code page lacks) becomes "?", which a picture never is.
QString findableText(const QString &text)
{
    return platform::Cp1252::toUnicode(platform::Cp1252::fromUnicode(text));
}

} // namespace

bool MessageEdit::findText(const QString &text, FindOptions options)
{
    const QString needle = findableText(text);
    if (needle.isEmpty())
        return false;
    const QTextCursor found = findFrom(needle, textCursor(), options);
    if (found.isNull())
        return false;
    setTextCursor(found);
    return true;
}

ReplaceResult MessageEdit::replaceText(const QString &text, const QString &replacement, ReplaceScope scope,
                                       FindOptions options)
{
    const QString needle = findableText(text);
    const std::optional<QList<QByteArray>> replacementLines = outsideTextLines(replacement);
    if (!replacementLines)
        return {0, EditRefusal::ParagraphMark};
    if (needle.isEmpty() || isReadOnly())
        return {};
    const QList<MessageLine> lines = plainLines(*replacementLines);
    const auto replaceAt = [&lines](QTextCursor &match) {
        match.removeSelectedText();
        insertLines(match, lines);
    };

    ReplaceResult result;
    if (scope == ReplaceScope::All) {
        QTextCursor at(document());
        UndoGroup group(*this);
        options.backward = false;
        for (QTextCursor match = findFrom(needle, at, options); !match.isNull();
             match = findFrom(needle, match, options)) {
            replaceAt(match);
            ++result.replaced;
        }
        return result;
    }

    QTextCursor current = textCursor();
    QTextCursor start = current;
    start.setPosition(options.backward ? current.selectionEnd() : current.selectionStart());
    QTextCursor match = findFrom(needle, start, options);
    if (current.hasSelection() && !match.isNull() && match.selectionStart() == current.selectionStart()
        && match.selectionEnd() == current.selectionEnd()) {
        match.beginEditBlock();
        replaceAt(match);
        match.endEditBlock();
        result.replaced = 1;
        setTextCursor(match);
        match = findFrom(needle, match, options);
    }
    if (!match.isNull())
        setTextCursor(match);
    return result;
}

} // namespace quillpad::edit
