#pragma once

#include "quillpad/commands/CharacterCommands.h"
#include "quillpad/commands/CodeInserter.h"
#include "quillpad/commands/CodeState.h"
#include "quillpad/commands/ModeCommands.h"
#include "quillpad/commands/OptionCommands.h"

#include <QObject>
#include <QString>

namespace platform {
class Prompter;
}
namespace quillpad::edit {
class MessageEdit;
}
namespace quillpad::icons {
class IconLibrary;
}
namespace quillpad::settings {
struct MenuMasks;
}

namespace quillpad::commands {

class CodeDialogs;
class OptionDialogs;

// How a menu item of a code command shows.
struct CommandState {
    bool enabled = false;
    bool checked = false;
    friend bool operator==(const CommandState &, const CommandState &) = default;
};

// What the code commands of one message view work with. The masks belong to the program and
// may change while the view is open (Customize).
struct CodeCommandServices {
    const settings::MenuMasks &masks;
    CodeDialogs &dialogs;
    OptionDialogs *optionDialogs = nullptr; // nullptr: the commands that need one do nothing
    platform::Prompter &prompter;
    const icons::IconLibrary *icons = nullptr;
    QString programFolder;  // where kelt.ini, the ticker symbols, would be
    QString messageTitle;   // the title of the messages the commands show
};

// The code commands of a message view: the Modes, Characters and Options menus and
// View|Codes. Each command is one undo step.
class CodeCommands : public QObject {
    Q_OBJECT

public:
    CodeCommands(edit::MessageEdit &edit, CodeCommandServices services, QObject *parent = nullptr);

    // Whether the id is one of the commands run here.
    static bool handles(int commandId);
    // Runs the command; a disabled one does nothing.
    void run(int commandId);
    // Also for Spell Check, which is offered only while the codes are shown.
    CommandState state(int commandId) const;

    // Reads the codes in force where a code would go (before the selection, else before the
    // caret) for the check marks. Every character, colour and attribute command reads them
    // afresh before it acts.
    void scanCodeState();
    const CodeState &codeState() const { return m_state; }

    bool codesShown() const { return m_codesShown; }
    // View|Codes: shows or hides the code pictures.
    void toggleCodesShown();

signals:
    void codesShownChanged(bool shown);

private:
    bool tickerSymbolsAvailable() const;

    edit::MessageEdit &m_edit;
    CodeCommandServices m_services;
    CodeInserter m_inserter;
    CharacterCommands m_characters;
    ModeCommands m_modes;
    OptionCommands m_options;
    CodeState m_state;
    bool m_codesShown = true;
};

} // namespace quillpad::commands
