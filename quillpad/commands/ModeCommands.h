#pragma once

#include "quillpad/commands/LinePositionRequest.h"

#include <optional>

namespace quillpad::settings {
struct MenuMasks;
}

namespace quillpad::commands {

class CodeDialogs;
class CodeInserter;

// The Modes menu and the animations of the Options menu. Each asks where its line goes (the
// Line Position dialog) and inserts its code followed by a paragraph break.
class ModeCommands {
public:
    ModeCommands(CodeInserter &inserter, CodeDialogs &dialogs, const settings::MenuMasks &masks);

    static bool handles(int commandId);
    void run(int commandId);

private:
    // The position asked for the title; Fill without asking when the masks say modes go in at
    // Fill. Nothing on Cancel.
    std::optional<LinePosition> askLinePosition(int titleIndex);
    void scroll();
    void insertModeCode(int number);

    CodeInserter &m_inserter;
    CodeDialogs &m_dialogs;
    const settings::MenuMasks &m_masks;
};

} // namespace quillpad::commands
