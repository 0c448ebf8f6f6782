#pragma once

// What a test of the running site manager puts around it: its own folders and instance
// channels, a scripted user, a program starter that only records, and a hand for the modal
// dialogs.

#include "venuebook/app/VenuebookContext.h"

#include "tests/fixtures/ModalAnswerer.h"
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

using fixtures::ModalAnswerer;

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
