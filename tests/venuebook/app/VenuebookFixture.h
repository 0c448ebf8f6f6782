#pragma once

// What a test of the running site manager puts around it: its own folders and instance
// channels, a scripted user, a program starter that only records, and a hand for the modal
// dialogs.

#include "venuebook/app/VenuebookContext.h"

#include "tests/fixtures/PrivateChannels.h"
#include "tests/fixtures/RecordingStarter.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace venuebooktest {

// Answers every modal dialog that opens while it lives with `answer`, and counts them.
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(std::function<void(QWidget *)> answer) : m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_answering)
                return;
            ++shown;
            captions.append(modal->windowTitle());
            m_answering = modal;
            m_answer(modal);
            m_answering = nullptr;
        });
        m_timer.start(20);
    }
    int shown = 0;
    QStringList captions;

private:
    std::function<void(QWidget *)> m_answer;
    QTimer m_timer;
    QWidget *m_answering = nullptr;
};

// A site manager with its own folders, a scripted user and a program folder of its own (for
// the help file).
struct SiteManager {
    SiteManager() { restart(); }

    // The next run of the program in the same folders; start() is still to be called.
    void restart()
    {
        context.reset();
        context = std::make_unique<venuebook::app::VenuebookContext>(
            venuebook::app::VenuebookServices{prompter, programFolder.path(), &starter});
    }

    fixtures::PrivateChannels runtime;
    fixtures::TestFolders folders;
    QTemporaryDir programFolder;
    fixtures::ScriptedPrompter prompter;
    fixtures::RecordingStarter starter;
    std::unique_ptr<venuebook::app::VenuebookContext> context;
};

} // namespace venuebooktest
