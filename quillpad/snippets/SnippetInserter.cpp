#include "quillpad/snippets/SnippetInserter.h"

#include "platform/Prompter.h"
#include "quillpad/edit/MessageEdit.h"
#include "quillpad/edit/cells/OutsideText.h"
#include "quillpad/icons/IconLibrary.h"
#include "suite/message/ControlCodes.h"
#include "suite/message/MswFile.h"

#include <QSet>

namespace quillpad::snippets {

using edit::EditRefusal;

namespace {

QSet<QByteArray> messageDataStrings(const edit::MessageEdit &edit)
{
    QSet<QByteArray> found;
    for (int line = 0; line < edit.lineCount(); ++line) {
        for (const suite::message::MessageCell &cell : edit.line(line).cells) {
            if (cell.isPicture())
                found.insert(cell.dataString);
        }
    }
    return found;
}

} // namespace

SnippetInserter::SnippetInserter(const icons::IconLibrary *icons, platform::Prompter &prompter, QString messageTitle)
    : m_icons(icons), m_prompter(prompter), m_messageTitle(std::move(messageTitle))
{
}

bool SnippetInserter::hasPicture(const QByteArray &dataString) const
{
    return m_icons == nullptr || m_icons->hasTile(suite::message::bitmapId(suite::message::codeNumber(dataString)));
}

void SnippetInserter::tell(const QString &text)
{
    m_prompter.message(text, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation, m_messageTitle);
}

bool SnippetInserter::insert(edit::MessageEdit &edit, const Snippet &snippet)
{
    Snippet kept;
    bool leftOut = false;
    QSet<QByteArray> pictures;
    for (const SnippetPiece &piece : snippet) {
        if (piece.kind == SnippetPiece::Kind::Picture) {
            if (const EditRefusal refusal = edit::dataStringRefusal(piece.dataString); refusal != EditRefusal::None) {
                tell(edit::describe(refusal));
                return false;
            }
            if (!hasPicture(piece.dataString)) {
                leftOut = true;
                continue;
            }
            pictures.insert(piece.dataString);
        }
        kept.append(piece);
    }
    if (!pictures.isEmpty() && messageDataStrings(edit).unite(pictures).size() > suite::message::MaxPictureEntries) {
        tell(edit::describe(EditRefusal::TooManyPictures));
        return false;
    }
    // One message for all the codes left out: each would say the same.
    if (leftOut)
        tell(bitmapFailureText());

    edit::MessageEdit::UndoGroup oneStep(edit);
    QByteArray text;
    for (const SnippetPiece &piece : std::as_const(kept)) {
        switch (piece.kind) {
        case SnippetPiece::Kind::Character:
            text += char(piece.byte);
            break;
        case SnippetPiece::Kind::ParagraphBreak:
            text += edit::ParagraphMark;
            break;
        case SnippetPiece::Kind::Picture:
            if (!text.isEmpty()) {
                edit.insertText(text);
                text.clear();
            }
            edit.insertPicture(piece.dataString);
            break;
        }
    }
    if (!text.isEmpty())
        edit.insertText(text);
    return true;
}

} // namespace quillpad::snippets
