#pragma once

#include "quillpad/commands/CodeCommands.h"
#include "quillpad/document/MessageDocument.h"
#include "quillpad/edit/MessageEdit.h"

#include <QMdiSubWindow>

namespace platform {
class Prompter;
}

namespace quillpad::app {

// What a message window works with; all of it belongs to the program and outlives the window.
struct MessageWindowServices {
    platform::Prompter &prompter;
    const icons::IconLibrary *icons;
    const settings::MenuMasks &masks;
    commands::CodeDialogs &codeDialogs;
    commands::OptionDialogs *optionDialogs = nullptr;
    QString programFolder;
    QString defaultFont;
    int pointSize = 10;
};

// One message in its child window: the document, its text control and its code commands.
class MessageWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    // The window joins `area` before it takes its title: the area measures the title bar of a window
    // it takes in many times over, and a title would be fitted to it each time.
    MessageWindow(document::MessageDocument document, const MessageWindowServices &services, QMdiArea &area);
    ~MessageWindow() override;

    document::MessageDocument &document() { return m_document; }
    const document::MessageDocument &document() const { return m_document; }
    edit::MessageEdit &edit() { return *m_edit; }
    const edit::MessageEdit &edit() const { return *m_edit; }
    commands::CodeCommands &codes() { return *m_codes; }
    const commands::CodeCommands &codes() const { return *m_codes; }

    bool isModified() const { return m_document.isModified() || m_edit->isModified(); }
    // The status bar's caret pane for this message.
    QString caretText() const;

    // Saves under the message's path, or asks for one while it is untitled. False when it was
    // not saved: the user cancelled, or was told why it failed (the old file is as it was).
    bool save();
    bool saveAs();
    // Whether the window may close: a modified message is offered for saving first.
    bool queryClose();
    // Closed, and about to go.
    bool isClosing() const { return m_closing; }

    // Customize's tab width: the document takes it (and is then modified) and the control too.
    void setTabWidth(int spaces);

signals:
    void caretMoved();
    // A text for the status bar's message pane (a double-clicked code's description).
    void describes(const QString &text);
    void commandStateChanged();
    void saved(const QString &path);
    void closing();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool saveTo(const QString &path);
    void describeCodeAtCaret();
    void updateTitle();
    void takeCaption();

    document::MessageDocument m_document;
    platform::Prompter &m_prompter;
    edit::MessageEdit *m_edit;
    commands::CodeCommands *m_codes;
    bool m_closing = false;
    bool m_painted = false;
    bool m_captionPending = false;
};

} // namespace quillpad::app
