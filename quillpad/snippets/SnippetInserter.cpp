#include "quillpad/snippets/SnippetInserter.h"

#include "platform/Prompter.h"
#include "quillpad/edit/CodePictureTile.h"
#include "quillpad/edit/MessageEdit.h"
#include "quillpad/edit/cells/OutsideText.h"

#include <QSet>

namespace quillpad::snippets {

using edit::EditRefusal;

SnippetInserter::SnippetInserter(const icons::IconLibrary *icons, platform::Prompter &prompter, QString messageTitle)
    : m_icons(icons), m_prompter(prompter), m_messageTitle(std::move(messageTitle))
{
}

bool SnippetInserter::hasPicture(const QByteArray &dataString) const
{
    return edit::hasCodePictureTile(m_icons, dataString);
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
    if (const EditRefusal refusal = edit.pictureLimitRefusal(pictures); refusal != EditRefusal::None) {
        tell(edit::describe(refusal));
        return false;
    }
    // One message for all the codes left out: each would say the same.
    if (leftOut)
        tell(edit::missingTileText());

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
