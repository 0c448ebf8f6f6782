#pragma once

#include <QByteArray>
#include <QString>

namespace platform {
class Prompter;
}

namespace quillpad::commands {

class CodeInserter;
class OptionDialogs;

// The Options menu's fields, speeds, page breaks, counters and calls: one code each at the
// caret, some after a dialog or a file choice. The animations are ModeCommands.
class OptionCommands {
public:
    // Without insertion dialogs the commands that need one do nothing.
    OptionCommands(CodeInserter &inserter, OptionDialogs *dialogs, platform::Prompter &prompter);

    static bool handles(int commandId);
    void run(int commandId);

    static QString pathTooLongText() { return QStringLiteral("Path too long."); }

private:
    void fileCall(int commandId);
    void flick();
    // The chosen file's path as the message keeps it; empty on Cancel.
    QByteArray chooseFile(const QString &title, const QString &filter);

    CodeInserter &m_inserter;
    OptionDialogs *m_dialogs;
    platform::Prompter &m_prompter;
};

} // namespace quillpad::commands
