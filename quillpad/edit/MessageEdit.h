#pragma once

#include "quillpad/edit/cells/EditRefusal.h"
#include "suite/message/MessageModel.h"

#include <QByteArray>
#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QSet>
#include <QTextEdit>

#include <optional>

namespace quillpad::icons {
class IconLibrary;
}

namespace quillpad::edit {

class CodePictureObject;

// A caret or selection end: the line (a block) and the column in it, both from 0. A code
// picture takes one column.
struct LineColumn {
    int line = 0;
    int column = 0;
    friend bool operator==(const LineColumn &, const LineColumn &) = default;
};

struct SelectionEnds {
    LineColumn anchor;   // where the selection was started
    LineColumn position; // where the caret is; before or after the anchor
};

// A line as Windows-1252 bytes, and for each byte the id of its code picture (0 for text).
struct LineContent {
    QByteArray text;
    QList<int> pictureIds;
};

enum class CaretPlacement { After, Before };

struct FindOptions {
    bool backward = false;
    bool caseSensitive = false;
    bool wholeWords = false;
};

enum class ReplaceScope { Next, All };

struct ReplaceResult {
    int replaced = 0;
    EditRefusal refusal = EditRefusal::None;
};

// The commands of the Edit and File menus that the text control answers for.
enum class EditCommand { Undo, Redo, Cut, Copy, Paste, SelectAll, Find, Replace, Print, PrintPreview };

// The message editor's text control: a plain-text editor whose lines are Windows-1252 bytes
// and code pictures. Pictures carry their data strings through copy, cut, paste and drag
// (a private clipboard type); text from outside arrives as Windows-1252 plain text.
class MessageEdit : public QTextEdit {
    Q_OBJECT

public:
    // The icon library draws the pictures; it must outlive the control (nullptr: placeholders).
    explicit MessageEdit(const icons::IconLibrary *icons, QWidget *parent = nullptr);
    ~MessageEdit() override;

    // The document. Opening is not an undo step, leaves the document unmodified and gives this
    // view the message's tab width; the message's own parts (format entry 0, the rest, the
    // trailer, the tab width) are carried back unchanged. A message without lines opens as
    // one empty line.
    void setMessage(const suite::message::Message &message);
    suite::message::Message message() const;
    void markDocumentSaved();
    bool isModified() const;
    void setModified(bool modified);

    // Inserts Windows-1252 text at the caret; the paragraph mark 0xB6 starts a new line.
    void insertText(QByteArrayView text);

    LineColumn caretPosition() const;
    int absoluteCaretPosition() const; // every line break counts one
    void setCaretPosition(LineColumn at);
    void setAbsoluteCaretPosition(int position);
    // Ends the selection; the text stays, the caret stays where it is.
    void clearSelection();
    std::optional<SelectionEnds> selectionEnds() const;

    int lineCount() const;
    LineContent lineContent(int line) const;
    // The data string of a picture id that lineContent gave; empty for any other id.
    QByteArray pictureData(int pictureId) const;
    suite::message::MessageLine line(int line) const;

    // Inserts a code picture at the caret (a selection is ended first, never replaced). A
    // data string that is empty, has a NUL or is longer than 263 bytes is refused, as is a
    // 255th distinct data string in the document.
    EditRefusal insertPicture(const QByteArray &dataString, CaretPlacement caret = CaretPlacement::After);
    int distinctPictureCount() const;
    // TooManyPictures when these data strings would bring the document past the most distinct
    // pictures a message file holds, for a caller that inserts several at once.
    EditRefusal pictureLimitRefusal(const QSet<QByteArray> &incoming) const;

    // Whether this view shows its code pictures; hidden pictures take no room.
    void setPicturesShown(bool shown);
    bool picturesShown() const;
    void hidePictures(bool hide) { setPicturesShown(!hide); }

    // Several edits as one undo step; groups nest.
    void beginUndoGroup();
    void endUndoGroup();
    class UndoGroup {
    public:
        explicit UndoGroup(MessageEdit &edit) : m_edit(edit) { m_edit.beginUndoGroup(); }
        ~UndoGroup() { m_edit.endUndoGroup(); }
        UndoGroup(const UndoGroup &) = delete;
        UndoGroup &operator=(const UndoGroup &) = delete;

    private:
        MessageEdit &m_edit;
    };

    void setDefaultFont(const QString &face, int pointSize);
    // Spaces per tab stop, 1..100; other values are ignored.
    void setTabWidth(int spaces);
    int tabWidth() const { return m_tabWidth; }

    // Keys the editor leaves to the application's own shortcuts.
    void setApplicationKeys(const QList<QKeyCombination> &keys) { m_applicationKeys = keys; }
    static QList<QKeyCombination> defaultApplicationKeys();

    bool isCommandAvailable(EditCommand command) const;

    // Selects the next match from the caret; text never matches a picture. False: none.
    bool findText(const QString &text, FindOptions options = {});
    // Next: replaces the selection when it is a match, then selects the next match.
    ReplaceResult replaceText(const QString &text, const QString &replacement, ReplaceScope scope,
                              FindOptions options = {});

signals:
    // A typed, pasted or dropped edit that was not made, for the user to be told.
    void editRefused(quillpad::edit::EditRefusal refusal);
    void modifiedChanged(bool modified);
    void commandAvailabilityChanged();
    void overwriteModeChanged(bool overwrite);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool isApplicationKey(const QKeyEvent *event) const;
    void typeText(const QString &text);
    void insertPiece(const QList<suite::message::MessageLine> &lines);
    QTextCursor findFrom(const QString &needle, const QTextCursor &from, FindOptions options) const;
    void applyTabWidth();

    CodePictureObject *m_pictures;
    // The tab stops wait for the document's first text: see applyTabWidth.
    bool m_tabStopsPending = false;
    suite::message::Message m_carried; // the message's parts beside its lines
    int m_tabWidth = 8;
    QList<QKeyCombination> m_applicationKeys;
    QTextCursor m_undoGroup;
    int m_undoGroupDepth = 0;
    // Ids handed out by lineContent: stable while the document is open.
    mutable QHash<QByteArray, int> m_pictureIds;
    mutable QList<QByteArray> m_pictureData;
};

} // namespace quillpad::edit
