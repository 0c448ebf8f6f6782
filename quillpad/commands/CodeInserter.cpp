#include "quillpad/commands/CodeInserter.h"

#include "platform/Prompter.h"
#include "quillpad/edit/CodePictureTile.h"
#include "quillpad/edit/MessageEdit.h"
#include "suite/message/ControlCodes.h"

#include <QSet>

namespace quillpad::commands {

using edit::EditRefusal;

CodeInserter::CodeInserter(edit::MessageEdit &edit, const icons::IconLibrary *icons, platform::Prompter &prompter,
                           QString messageTitle)
    : m_edit(edit), m_icons(icons), m_prompter(prompter), m_messageTitle(std::move(messageTitle))
{
}

bool CodeInserter::hasPicture(const QByteArray &dataString) const
{
    return edit::hasCodePictureTile(m_icons, dataString);
}

bool CodeInserter::admits(const QList<QByteArray> &dataStrings, const QString &tooLongText)
{
    for (const QByteArray &dataString : dataStrings) {
        if (const EditRefusal refusal = edit::dataStringRefusal(dataString); refusal != EditRefusal::None) {
            tell(refusal == EditRefusal::DataStringTooLong && !tooLongText.isEmpty() ? tooLongText
                                                                                      : edit::describe(refusal));
            return false;
        }
        if (!hasPicture(dataString)) {
            tell(edit::missingTileText());
            return false;
        }
    }
    const EditRefusal refusal = m_edit.pictureLimitRefusal(QSet<QByteArray>(dataStrings.begin(), dataStrings.end()));
    if (refusal != EditRefusal::None) {
        tell(edit::describe(refusal));
        return false;
    }
    return true;
}

bool CodeInserter::insert(const QByteArray &dataString, const QString &tooLongText)
{
    if (!hasPicture(dataString)) {
        tell(edit::missingTileText());
        return false;
    }
    const EditRefusal refusal = m_edit.insertPicture(dataString);
    if (refusal == EditRefusal::None)
        return true;
    tell(refusal == EditRefusal::DataStringTooLong && !tooLongText.isEmpty() ? tooLongText : edit::describe(refusal));
    return false;
}

QByteArray CodeInserter::dataStringOf(int number)
{
    const suite::message::ControlCode *code = suite::message::findControlCode(number);
    return code ? code->dataString : QByteArray();
}

void CodeInserter::insertParagraphBreak()
{
    m_edit.insertText("\xB6");
}

void CodeInserter::moveCaretTo(int absolutePosition)
{
    m_edit.setAbsoluteCaretPosition(absolutePosition);
}

void CodeInserter::tell(const QString &text)
{
    m_prompter.message(text, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation, m_messageTitle);
}

} // namespace quillpad::commands
