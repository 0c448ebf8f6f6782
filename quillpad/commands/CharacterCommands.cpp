#include "quillpad/commands/CharacterCommands.h"

#include "quillpad/commands/AttributeSwitches.h"
#include "quillpad/commands/CodeDialogs.h"
#include "quillpad/commands/CodeInserter.h"
#include "quillpad/commands/CommandIds.h"
#include "quillpad/commands/CommandRow.h"
#include "quillpad/commands/SelectionToggle.h"
#include "quillpad/edit/MessageEdit.h"
#include "quillpad/settings/MenuMasks.h"
#include "suite/message/ControlCodes.h"

namespace quillpad::commands {

namespace {

constexpr int FirstFontCode = 401;
constexpr int RgbCode = 513;

// The colour commands in menu order, Red to RGB.
constexpr std::array<int, 13> ColorCodes{502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 501, RgbCode};

QByteArray plain(int number)
{
    return CodeInserter::dataStringOf(number);
}

bool isCharacterSet(int commandId)
{
    return commandId >= CommandIds::FirstCharacterSet && commandId <= CommandIds::LastCharacterSet;
}

int fontCode(int commandId)
{
    return FirstFontCode + commandId - CommandIds::FirstCharacterSet;
}

std::optional<int> colorCode(int commandId)
{
    const int index = commandId - CommandIds::FirstColor;
    if (index < 0 || index >= int(ColorCodes.size()))
        return std::nullopt;
    return ColorCodes[std::size_t(index)];
}

const AttributeSwitch *attributeSwitch(int commandId)
{
    return findCommandRow(AttributeSwitches, commandId);
}

QByteArray colorInForce(const CodeState &state)
{
    return state.currentColor == RgbCode ? suite::message::rgbColorDataString(state.currentRgb)
                                         : plain(state.currentColor);
}

} // namespace

CharacterCommands::CharacterCommands(CodeInserter &inserter, CodeDialogs &dialogs, const settings::MenuMasks &masks)
    : m_inserter(inserter), m_dialogs(dialogs), m_masks(masks)
{
}

bool CharacterCommands::handles(int commandId)
{
    return isCharacterSet(commandId) || colorCode(commandId) || commandId == CommandIds::Normal
        || attributeSwitch(commandId) != nullptr;
}

bool CharacterCommands::isChecked(int commandId, const CodeState &state)
{
    if (isCharacterSet(commandId))
        return state.currentFont == fontCode(commandId);
    if (const std::optional<int> color = colorCode(commandId))
        return state.currentColor == *color;
    if (commandId == CommandIds::Normal)
        return !state.anyAttributeOn;
    if (const AttributeSwitch *attribute = attributeSwitch(commandId))
        return state.*attribute->flag;
    return false;
}

void CharacterCommands::run(int commandId, const CodeState &state)
{
    if (isCharacterSet(commandId)) {
        wrapSelection(plain(fontCode(commandId)), plain(state.currentFont));
    } else if (commandId == CommandIds::RgbColor) {
        if (const std::optional<quint32> rgb = m_dialogs.chooseRgbColor())
            wrapSelection(suite::message::rgbColorDataString(*rgb), colorInForce(state));
    } else if (const std::optional<int> color = colorCode(commandId)) {
        wrapSelection(plain(*color), colorInForce(state));
    } else if (commandId == CommandIds::Normal) {
        normal(state);
    } else if (commandId == CommandIds::Shadow) {
        shadow(state);
    } else if (const AttributeSwitch *attribute = attributeSwitch(commandId)) {
        const bool on = state.*attribute->flag;
        wrapSelection(plain(on ? attribute->offCode : attribute->onCode), plain(on ? attribute->onCode : attribute->offCode));
    }
}

void CharacterCommands::wrapSelection(const QByteArray &before, const QByteArray &after)
{
    edit::MessageEdit &edit = m_inserter.edit();
    const bool wraps = SelectionToggle::selectionHoldsText(edit);
    // Both codes or neither: a code switched on before the selection and never back after it
    // would change the rest of the message.
    if (!m_inserter.admits(wraps ? QList<QByteArray>{before, after} : QList<QByteArray>{before}))
        return;
    edit::MessageEdit::UndoGroup oneStep(edit);
    const int afterSelection = SelectionToggle::begin(edit);
    if (!m_inserter.insert(before) || afterSelection == SelectionToggle::NoText)
        return;
    m_inserter.moveCaretTo(afterSelection);
    m_inserter.insert(after);
}

void CharacterCommands::normal(const CodeState &state)
{
    QList<QByteArray> offCodes;
    for (const AttributeSwitch &attribute : AttributeSwitches) {
        if (state.*attribute.flag)
            offCodes.append(plain(attribute.offCode));
    }
    if (offCodes.isEmpty() || !m_inserter.admits(offCodes))
        return;
    edit::MessageEdit::UndoGroup oneStep(m_inserter.edit());
    for (const QByteArray &code : offCodes)
        m_inserter.insert(code);
}

void CharacterCommands::shadow(const CodeState &state)
{
    const AttributeSwitch &shadow = AttributeSwitches.back();
    if (state.shadowOn) {
        wrapSelection(plain(shadow.offCode), plain(shadow.onCode));
        return;
    }
    std::optional<quint32> color;
    if (m_masks.shadowAsksColor()) {
        color = m_dialogs.chooseRgbColor();
        if (!color)
            return;
    }
    wrapSelection(suite::message::shadowOnDataString(color), plain(shadow.offCode));
}

} // namespace quillpad::commands
