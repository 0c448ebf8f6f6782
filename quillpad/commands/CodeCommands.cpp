#include "quillpad/commands/CodeCommands.h"

#include "quillpad/commands/CommandIds.h"
#include "quillpad/commands/SelectionToggle.h"
#include "quillpad/edit/MessageEdit.h"
#include "quillpad/settings/MenuMasks.h"

#include <QDir>
#include <QFileInfo>

namespace quillpad::commands {

CodeCommands::CodeCommands(edit::MessageEdit &edit, CodeCommandServices services, QObject *parent)
    : QObject(parent),
      m_edit(edit),
      m_services(std::move(services)),
      m_inserter(edit, m_services.icons, m_services.prompter, m_services.messageTitle),
      m_characters(m_inserter, m_services.dialogs, m_services.masks),
      m_modes(m_inserter, m_services.dialogs, m_services.masks),
      m_options(m_inserter, m_services.optionDialogs, m_services.prompter)
{
    m_edit.setPicturesShown(m_codesShown);
}

bool CodeCommands::handles(int commandId)
{
    return commandId == CommandIds::ViewCodes || CharacterCommands::handles(commandId) || ModeCommands::handles(commandId)
        || OptionCommands::handles(commandId);
}

bool CodeCommands::tickerSymbolsAvailable() const
{
    return QFileInfo::exists(QDir(m_services.programFolder).filePath(QStringLiteral("kelt.ini")));
}

CommandState CodeCommands::state(int commandId) const
{
    switch (commandId) {
    case CommandIds::ViewCodes:
        return {true, m_codesShown};
    case CommandIds::SpellCheck:
        return {m_codesShown, false};
    case CommandIds::TickerSymbol:
        return {m_codesShown && tickerSymbolsAvailable(), false};
    default:
        break;
    }
    return {m_services.masks.isEnabled(commandId, m_codesShown), CharacterCommands::isChecked(commandId, m_state)};
}

void CodeCommands::scanCodeState()
{
    m_state = CodeState::before(m_edit, SelectionToggle::selectionStart(m_edit).value_or(m_edit.caretPosition()));
}

void CodeCommands::run(int commandId)
{
    if (!handles(commandId) || !state(commandId).enabled)
        return;
    if (commandId == CommandIds::ViewCodes) {
        toggleCodesShown();
    } else if (CharacterCommands::handles(commandId)) {
        scanCodeState();
        m_characters.run(commandId, m_state);
    } else if (ModeCommands::handles(commandId)) {
        m_modes.run(commandId);
    } else if (OptionCommands::handles(commandId)) {
        m_options.run(commandId);
    }
}

void CodeCommands::toggleCodesShown()
{
    m_codesShown = !m_codesShown;
    m_edit.setPicturesShown(m_codesShown);
    emit codesShownChanged(m_codesShown);
}

} // namespace quillpad::commands
