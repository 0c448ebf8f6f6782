#pragma once

#include "suite/message/MessageModel.h"

#include <QString>

#include <optional>

namespace quillpad::document {

struct DocumentOpening;

// One message of the editor as a document: where it is filed, its title, its tab width and
// whether it holds changes not yet saved. Its lines live in the message window while it is
// open; the document gives the window the message it was opened with and writes the one the
// window gives back.
class MessageDocument {
public:
    static constexpr int DefaultTabWidth = 8;
    static constexpr int MinTabWidth = 1;
    static constexpr int MaxTabWidth = 100;
    // An untitled message is called this, followed by its number.
    static constexpr char UntitledName[] = "Tarsel";
    static constexpr char FileFilter[] = "Tarselink Msg (*.msw)";
    static constexpr char Extension[] = ".msw";

    // A new, empty message "Tarsel<number>", not yet filed.
    static MessageDocument untitled(int number);

    static DocumentOpening open(const QString &path);

    // The message as opened (a new one is one empty paragraph, with the default tab width).
    const suite::message::Message &openedMessage() const { return m_opened; }

    const QString &path() const { return m_path; } // empty while untitled
    bool isUntitled() const { return m_path.isEmpty(); }
    // The file's name, or "Tarsel<number>".
    QString title() const;

    int tabWidth() const { return m_tabWidth; }
    // Takes a tab width of 1 to 100 (others are ignored); a changed one marks the document
    // modified. True when it changed.
    bool setTabWidth(int spaces);

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // Writes the message whole, with this document's tab width, to `path`; the document is
    // then filed there and holds no unsaved changes. False when it could not be written: the
    // file at `path` and the document are as they were, and errorString() says why.
    bool saveAs(const QString &path, suite::message::Message message);
    bool save(suite::message::Message message) { return saveAs(m_path, std::move(message)); }
    // Writes a copy to `path` (the hand-over file): the document keeps its path and its
    // modified flag.
    bool saveCopy(const QString &path, suite::message::Message message);

    const QString &errorString() const { return m_error; }

private:
    MessageDocument() = default;
    bool write(const QString &path, suite::message::Message message);

    suite::message::Message m_opened;
    QString m_path;
    int m_untitledNumber = 0;
    int m_tabWidth = DefaultTabWidth;
    bool m_modified = false;
    QString m_error;
};

struct DocumentOpening {
    std::optional<MessageDocument> document;
    QString error;            // why it did not open, for the user
    bool notAMessage = false; // the file is no message file at all
};

} // namespace quillpad::document
