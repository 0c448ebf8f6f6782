#include "tallyhub/forms/MainFrame.h"
#include "tallyhub/forms/ErrorLogDialog.h"
#include "tallyhub/forms/TransmissionLogDialog.h"
#include "tallyhub/forms/MainView.h"
#include "tallyhub/forms/OptionsDialog.h"
#include "tallyhub/forms/ProductInfo.h"
#include "tallyhub/forms/ToolbarPictures.h"

#include "tallyhub/log/ResubmitFile.h"
#include "tallyhub/queue/JobsDocument.h"
#include "tallyhub/queue/TallyhubState.h"

#include "platform/icons/ProgramIcon.h"
#include "platform/widgets/AboutDialog.h"
#include "platform/Clock.h"
#include "platform/Prompter.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QToolBar>

namespace tallyhub::forms {

MainFrame::MainFrame(TallyhubState &state, platform::SettingsStore &settings, platform::Prompter &prompter,
                     const QString &programFolder, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_settings(settings), m_prompter(prompter),
      m_programFolder(programFolder), m_view(new MainView(prompter, this))
{
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(QString::fromLatin1(Title));
    setWindowIcon(platform::icons::programIcon(platform::icons::Program::Tallyhub));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildMenus();
    buildToolBar();
    setCentralWidget(m_view);
    connect(m_view, &MainView::sendingStateToggled, this, &MainFrame::updateCommandStates);
    updateCommandStates();
    setFixedSize(sizeHint());
}

void MainFrame::setDocument(JobsDocument *document)
{
    m_document = document;
    m_view->setDocument(document);
}

QAction *MainFrame::command(const QString &text, const QKeySequence &shortcut, const char *name,
                            void (MainFrame::*handler)())
{
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    return action;
}

void MainFrame::buildMenus()
{
    m_viewJob = command(QStringLiteral("&View"), QKeySequence(Qt::ALT | Qt::Key_V), "actionView", &MainFrame::viewJob);
    m_removeJob =
        command(QStringLiteral("&Remove"), QKeySequence(Qt::ALT | Qt::Key_R), "actionRemove", &MainFrame::removeJob);
    m_viewLog =
        command(QStringLiteral("View &Log"), QKeySequence(Qt::ALT | Qt::Key_L), "actionViewLog", &MainFrame::viewLog);
    m_errorLog = command(QStringLiteral("&Error Log"), QKeySequence(Qt::ALT | Qt::Key_E), "actionErrorLog",
                         &MainFrame::errorLog);
    m_setOptions = command(QStringLiteral("&Set Options"), QKeySequence(Qt::ALT | Qt::Key_S), "actionSetOptions",
                           &MainFrame::setOptions);
    m_exit = command(QStringLiteral("E&xit"), QKeySequence(), "actionExit", &MainFrame::exitProgram);
    m_helpContents =
        command(QStringLiteral("&Contents"), QKeySequence(Qt::Key_F1), "actionContents", &MainFrame::helpContents);
    m_about = command(QStringLiteral("&About Communications Manager"), QKeySequence(), "actionAbout",
                      &MainFrame::about);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(m_viewJob);
    file->addAction(m_removeJob);
    file->addSeparator();
    file->addAction(m_viewLog);
    file->addAction(m_errorLog);
    file->addAction(m_setOptions);
    file->addSeparator();
    file->addAction(m_exit);
    connect(file, &QMenu::aboutToShow, this, &MainFrame::updateCommandStates);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(m_helpContents);
    help->addSeparator();
    help->addAction(m_about);
}

void MainFrame::buildToolBar()
{
    QToolBar *bar = addToolBar(QStringLiteral("Standard"));
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setFloatable(false);
    bar->setIconSize(QSize(ToolbarPictures::Width, ToolbarPictures::Height));
    m_viewJob->setIcon(ToolbarPictures::viewJob());
    m_removeJob->setIcon(ToolbarPictures::removeJob());
    m_about->setIcon(ToolbarPictures::about());
    bar->addAction(m_viewJob);
    bar->addSeparator();
    bar->addAction(m_removeJob);
    bar->addSeparator();
    bar->addAction(m_about);
}

void MainFrame::updateCommandStates()
{
    const bool idle = !m_state.sendingState;
    m_viewLog->setEnabled(idle);
    m_errorLog->setEnabled(idle);
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    if (!m_document || m_view->jobLineCount() == 0) {
        QMainWindow::closeEvent(event);
        return;
    }
    event->ignore();
    m_view->selectAllJobLines();
    m_document->removeJob();
    m_state.exitWhenIdleState = true;
}

void MainFrame::viewJob()
{
    if (m_document)
        m_document->viewJob();
}

void MainFrame::removeJob()
{
    if (m_document)
        m_document->removeJob();
}

void MainFrame::viewLog()
{
    updateCommandStates();
    if (!m_viewLog->isEnabled() || !m_document)
        return;
    // The window has no clock of its own: today's log is named by the system's date.
    platform::SystemClock clock;
    TransmissionLogDialog dialog(clock, m_state, m_prompter, m_document->installFolder(), this);
    dialog.exec();
}

void MainFrame::errorLog()
{
    updateCommandStates();
    if (!m_errorLog->isEnabled() || !m_document)
        return;
    platform::SystemClock clock;
    ResubmitFile file(clock, m_settings, m_document->installFolder());
    ErrorLogDialog dialog(file, {m_document->queue(), *m_view, m_document->engine(), m_state}, m_prompter, this);
    dialog.exec();
}

void MainFrame::setOptions()
{
    OptionsDialog dialog(m_settings, m_prompter, this);
    dialog.exec();
}

void MainFrame::exitProgram()
{
    // Ending by the menu is closing the window, with the same question while jobs are listed.
    close();
}

void MainFrame::helpContents()
{
    const QString path = QDir(m_programFolder).filePath(QString::fromLatin1(HelpFile));
    if (QFileInfo(path).isFile())
        m_prompter.shellOpen(path);
}

void MainFrame::about()
{
    platform::AboutDialog dialog(ProductInfo::all(), this);
    dialog.exec();
}

} // namespace tallyhub::forms
