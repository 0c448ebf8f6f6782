#pragma once

#include <QMainWindow>

class QAction;

namespace platform {
class Prompter;
class SettingsStore;
}

namespace tallyhub {
class JobsDocument;
struct TallyhubState;
}

namespace tallyhub::forms {

class MainView;

// The main window "Tarselink Communications Manager": the File and Help menus with their
// shortcuts, the toolbar, and the main view, at a fixed size that fits the view. Closing it
// while jobs are listed asks whether to remove them all, and ends the program once the queue
// has been worked off.
class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr char Title[] = "Tarselink Communications Manager";
    // Opened by Help when it is installed in the program folder.
    static constexpr char HelpFile[] = "tarsel.html";

    // `programFolder` is where Help looks for the help file.
    MainFrame(TallyhubState &state, platform::SettingsStore &settings, platform::Prompter &prompter,
              const QString &programFolder, QWidget *parent = nullptr);

    MainView &view() { return *m_view; }
    void setDocument(JobsDocument *document);

    // "View Log" and "Error Log" are enabled only while nothing is being sent; the menu checks
    // each time it opens, and the send engine calls this when it starts or stops.
    void updateCommandStates();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *command(const QString &text, const QKeySequence &shortcut, const char *name,
                     void (MainFrame::*handler)());
    void buildMenus();
    void buildToolBar();

    void viewJob();
    void removeJob();
    void viewLog();
    void errorLog();
    void setOptions();
    void exitProgram();
    void helpContents();
    void about();

    TallyhubState &m_state;
    platform::SettingsStore &m_settings;
    platform::Prompter &m_prompter;
    QString m_programFolder;
    JobsDocument *m_document = nullptr;
    MainView *m_view;

    QAction *m_viewJob = nullptr;
    QAction *m_removeJob = nullptr;
    QAction *m_viewLog = nullptr;
    QAction *m_errorLog = nullptr;
    QAction *m_setOptions = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_helpContents = nullptr;
    QAction *m_about = nullptr;
};

} // namespace tallyhub::forms
