#pragma once

#include "quillpad/snippets/SnippetInserter.h"

#include <QString>

#include <array>

namespace platform {
class Prompter;
}
namespace quillpad::edit {
class MessageEdit;
}

namespace quillpad::snippets {

// The five snippets of the program's folder, for the Snippet menu: capture a selection into
// one, insert one at the caret. The user is told of every failure; no failure changes the
// message or a snippet file.
class SnippetLibrary {
public:
    static constexpr int Count = 5;

    // The icon library may be nullptr (every code counts as having its picture).
    SnippetLibrary(QString programFolder, const icons::IconLibrary *icons, platform::Prompter &prompter,
                   QString messageTitle);

    static bool isNumber(int number) { return number >= 1 && number <= Count; }

    // Whether snippet.<number> exists: Snippet <number> is offered, and the capture dialog
    // shows it filled.
    bool exists(int number) const;
    std::array<bool, Count> filled() const;
    QString path(int number) const;

    // Capture: the selection replaces the snippet (an empty snippet without one). False
    // after telling the user why the file could not be written; the old file is as it was.
    bool capture(int number, const edit::MessageEdit &edit);

    // The snippet at the caret, as one undo step. False, after telling the user, when the file
    // cannot be read, is damaged or holds what the message cannot take: nothing is inserted.
    bool insert(int number, edit::MessageEdit &edit);

private:
    void tell(const QString &text);

    QString m_folder;
    platform::Prompter &m_prompter;
    QString m_messageTitle;
    SnippetInserter m_inserter;
};

} // namespace quillpad::snippets
