#include "quillpad/app/MessageWindow.h"

#include "quillpad/app/AcceleratorTable.h"
#include "quillpad/app/PictureDescription.h"
#include "quillpad/app/QuillpadTexts.h"
#include "quillpad/commands/CaretStatusText.h"

#include "platform/Prompter.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace quillpad::app {

MessageWindow::MessageWindow(document::MessageDocument document, const MessageWindowServices &services,
                             QMdiArea &area)
    : QMdiSubWindow(area.viewport()),
      m_document(std::move(document)),
      m_prompter(services.prompter),
      m_edit(new edit::MessageEdit(services.icons, this))
{
    area.addSubWindow(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The window menu's own keys (Ctrl+W closes) would take the editor's accelerators.
    for (QAction *action : systemMenu()->actions())
        action->setShortcuts({});
    m_edit->setApplicationKeys(AcceleratorTable::keys());
    m_edit->setDefaultFont(services.defaultFont, services.pointSize);
    m_edit->setMessage(m_document.openedMessage());
    m_edit->setTabWidth(m_document.tabWidth());
    setWidget(m_edit);
    m_codes = new commands::CodeCommands(*m_edit,
                                         {services.masks, services.codeDialogs, services.optionDialogs,
                                          services.prompter, services.icons, services.programFolder,
                                          QuillpadTexts::Title},
                                         this);
    m_edit->viewport()->installEventFilter(this);

    connect(m_edit, &QTextEdit::cursorPositionChanged, this, &MessageWindow::caretMoved);
    for (auto signal : {&QTextEdit::cursorPositionChanged, &QTextEdit::selectionChanged})
        connect(m_edit, signal, this, &MessageWindow::commandStateChanged);
    connect(m_edit, &edit::MessageEdit::commandAvailabilityChanged, this, &MessageWindow::commandStateChanged);
    connect(m_edit, &edit::MessageEdit::overwriteModeChanged, this, &MessageWindow::commandStateChanged);
    connect(m_codes, &commands::CodeCommands::codesShownChanged, this, &MessageWindow::commandStateChanged);
    connect(m_edit, &edit::MessageEdit::editRefused, this, [this](edit::EditRefusal refusal) {
        const QString why = edit::describe(refusal);
        if (!why.isEmpty())
            m_prompter.message(why, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation,
                               QuillpadTexts::Title);
    });
    updateTitle();
}

MessageWindow::~MessageWindow() = default;

QString MessageWindow::caretText() const
{
    return commands::caretStatusText(m_edit->caretPosition());
}

void MessageWindow::updateTitle()
{
    setWindowTitle(m_document.title());
}

bool MessageWindow::saveTo(const QString &path)
{
    if (!m_document.saveAs(path, m_edit->message())) {
        m_prompter.message(m_document.errorString(), platform::Prompter::Buttons::Ok,
                           platform::Prompter::Icon::Exclamation, QuillpadTexts::Title);
        return false;
    }
    m_edit->markDocumentSaved();
    updateTitle();
    emit saved(m_document.path());
    return true;
}

bool MessageWindow::save()
{
    return m_document.isUntitled() ? saveAs() : saveTo(m_document.path());
}

bool MessageWindow::saveAs()
{
    const QString suggested = m_document.isUntitled()
        ? QDir::current().filePath(m_document.title() + QLatin1String(document::MessageDocument::Extension))
        : m_document.path();
    QString path = m_prompter.saveFileName(QStringLiteral("Save As"), suggested,
                                           QString::fromLatin1(document::MessageDocument::FileFilter));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(document::MessageDocument::Extension);
    return saveTo(path);
}

bool MessageWindow::queryClose()
{
    if (!isModified())
        return true;
    switch (m_prompter.message(QuillpadTexts::SaveChanges.arg(m_document.title()),
                               platform::Prompter::Buttons::YesNoCancel, platform::Prompter::Icon::Exclamation,
                               QuillpadTexts::Title)) {
    case platform::Prompter::Answer::Yes: return save();
    case platform::Prompter::Answer::No: return true;
    default: return false;
    }
}

void MessageWindow::closeEvent(QCloseEvent *event)
{
    if (!queryClose()) {
        event->ignore();
        return;
    }
    m_closing = true;
    emit closing();
    QMdiSubWindow::closeEvent(event);
}

void MessageWindow::setTabWidth(int spaces)
{
    if (m_document.setTabWidth(spaces))
        m_edit->setTabWidth(spaces);
}

bool MessageWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowTitleChange:
        // The title bar fits its caption to itself again on every change of size, focus or state,
        // dozens of times while a new window is placed, shown and focused; till the window first
        // paints nobody sees the caption, so the bar takes it then. A maximized window's caption
        // goes to the frame's title at once.
        if (!m_painted && !isMaximized()) {
            m_captionPending = true;
            return QWidget::event(event);
        }
        m_captionPending = false;
        break;
    case QEvent::Paint:
        m_painted = true;
        if (m_captionPending)
            takeCaption();
        break;
    default:
        break;
    }
    return QMdiSubWindow::event(event);
}

void MessageWindow::takeCaption()
{
    m_captionPending = false;
    // The bar asks to be painted again for its new caption, while it is being painted with it.
    const bool updatesWereDisabled = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled);
    QEvent change(QEvent::WindowTitleChange);
    QMdiSubWindow::event(&change);
    setAttribute(Qt::WA_UpdatesDisabled, updatesWereDisabled);
}

bool MessageWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // The control selects what was clicked first; the description follows it.
            QTimer::singleShot(0, this, &MessageWindow::describeCodeAtCaret);
        }
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            emit describes(QuillpadTexts::Ready);
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void MessageWindow::describeCodeAtCaret()
{
    // A double-clicked picture is selected on its own; else the character after the caret.
    const std::optional<edit::SelectionEnds> selection = m_edit->selectionEnds();
    edit::LineColumn at = m_edit->caretPosition();
    if (selection) {
        const bool anchorFirst = selection->anchor.line < selection->position.line
            || (selection->anchor.line == selection->position.line
                && selection->anchor.column <= selection->position.column);
        at = anchorFirst ? selection->anchor : selection->position;
    }
    const edit::LineContent line = m_edit->lineContent(at.line);
    if (at.column < 0 || at.column >= line.pictureIds.size() || line.pictureIds.at(at.column) == 0)
        return;
    emit describes(describePicture(m_edit->pictureData(line.pictureIds.at(at.column))));
}

} // namespace quillpad::app
