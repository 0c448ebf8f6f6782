#pragma once

#include <QByteArray>
#include <QList>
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

namespace quillpad::commands {

// Puts code pictures into the message at the caret, straight into the document (the user's
// clipboard is left alone), and tells the user why a code cannot go in.
class CodeInserter {
public:
    // Without an icon library every code counts as having its picture.
    CodeInserter(edit::MessageEdit &edit, const icons::IconLibrary *icons, platform::Prompter &prompter,
                 QString messageTitle);

    edit::MessageEdit &edit() { return m_edit; }

    // Whether all the data strings can go into the message together: each one a picture may
    // carry and the library has a picture for, and all of them within the message's limit of
    // distinct pictures. When not, the user is told why; `tooLongText` replaces the text for a
    // data string that is too long.
    bool admits(const QList<QByteArray> &dataStrings, const QString &tooLongText = {});

    // Inserts a code at the caret and leaves the caret after it; false, after telling the
    // user, when the code cannot go in.
    bool insert(const QByteArray &dataString, const QString &tooLongText = {});
    // The plain code of the number (its data string from the code table).
    bool insertCode(int number) { return insert(dataStringOf(number)); }
    // The code table's data string of the number; empty for an unassigned one.
    static QByteArray dataStringOf(int number);
    // Ends the line after a mode, animation or page code.
    void insertParagraphBreak();

    void moveCaretTo(int absolutePosition);

    void tell(const QString &text);

private:
    bool hasPicture(const QByteArray &dataString) const;

    edit::MessageEdit &m_edit;
    const icons::IconLibrary *m_icons;
    platform::Prompter &m_prompter;
    QString m_messageTitle;
};

} // namespace quillpad::commands
