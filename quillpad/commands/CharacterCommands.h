#pragma once

#include <QByteArray>

namespace quillpad::settings {
struct MenuMasks;
}

namespace quillpad::commands {

class CodeDialogs;
class CodeInserter;
struct CodeState;

// The Characters menu: character sets, colours and attribute switches. A character set,
// colour or attribute given with text selected goes before the selection, and the code in
// force before it goes after it.
class CharacterCommands {
public:
    CharacterCommands(CodeInserter &inserter, CodeDialogs &dialogs, const settings::MenuMasks &masks);

    static bool handles(int commandId);
    // Whether the command's menu item carries a check mark in the state.
    static bool isChecked(int commandId, const CodeState &state);

    // Runs the command against the codes in force; the state itself is not changed.
    void run(int commandId, const CodeState &state);

private:
    void wrapSelection(const QByteArray &before, const QByteArray &after);
    void normal(const CodeState &state);
    void shadow(const CodeState &state);

    CodeInserter &m_inserter;
    CodeDialogs &m_dialogs;
    const settings::MenuMasks &m_masks;
};

} // namespace quillpad::commands
