#pragma once

#include "tests/tallyhub/forms/JobBench.h"

#include "tallyhub/forms/MainFrame.h"
#include "tallyhub/forms/MainView.h"

#include "platform/SettingsStore.h"

#include <QTemporaryDir>

namespace tallyhub_forms_tests {

// The main window on a jobs document of temporary folders, shown, for the commands a user
// runs from its menus.
struct ShownFrame {
    JobBench jobs;
    platform::QSettingsStore settings;
    QTemporaryDir programFolder;
    tallyhub::forms::MainFrame frame{jobs.state, settings, jobs.prompter, programFolder.path()};

    ShownFrame()
    {
        frame.setDocument(&jobs.documentFor(frame.view()));
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame))
            qWarning("the main window was not shown");
        QDir().mkpath(jobs.folders.install());
    }
};

} // namespace tallyhub_forms_tests
