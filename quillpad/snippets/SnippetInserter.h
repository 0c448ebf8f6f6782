#pragma once

#include "quillpad/snippets/SnippetPiece.h"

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

namespace quillpad::snippets {

// Puts a snippet into a message at the caret, as one undo step, the caret after it.
class SnippetInserter {
public:
    // Without an icon library every code counts as having its picture.
    SnippetInserter(const icons::IconLibrary *icons, platform::Prompter &prompter, QString messageTitle);

    // A data string a picture cannot carry, or more distinct pictures than a message may hold,
    // refuses the whole snippet with the text control's reason: nothing goes in, and the
    // result is false. A code whose number has no picture is left out, after telling the
    // user; the rest goes in.
    bool insert(edit::MessageEdit &edit, const Snippet &snippet);

private:
    bool hasPicture(const QByteArray &dataString) const;
    void tell(const QString &text);

    const icons::IconLibrary *m_icons;
    platform::Prompter &m_prompter;
    QString m_messageTitle;
};

} // namespace quillpad::snippets
