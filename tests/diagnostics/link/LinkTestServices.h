#pragma once

#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/SignLink.h"
#include "platform/SettingsStore.h"
#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

// The main window's buttons as a run sees them: counted, not shown.
struct CountedMainButtons final : diagnostics::MainButtons {
    int disabled = 0;
    int enabled = 0;
    bool keptCancel = false;
    void DisableMainButtons(bool keepCancel) override
    {
        ++disabled;
        keptCancel = keepCancel;
    }
    void EnableMainButtons() override { ++enabled; }
};

// The program's context for one test: temporary folders, a real settings store in them, a
// scripted prompter, a manual clock, the main window's results box and buttons, and a second
// box for a window's own results. Every shared variable starts fresh.
struct LinkTestServices {
    fixtures::TestFolders folders;
    platform::QSettingsStore settings;
    fixtures::ScriptedPrompter prompter;
    fixtures::ManualClock clock;
    diagnostics::DiagnosticsContext context{prompter, clock, settings};
    diagnostics::Globals &globals = context.globals;
    diagnostics::ResultsBox mainResults;
    diagnostics::ResultsBox readResults;
    CountedMainButtons mainButtons;
    int disableLogTicks = 0;

    LinkTestServices()
    {
        context.mainResults = &mainResults;
        context.mainButtons = &mainButtons;
        context.tickDisableLog = [this] { ++disableLogTicks; };
    }
};

// Put right after a test's fake sign (or modem), so that it is destroyed first: it closes the
// link's serial line and lets go of the device's lock file while the sign's pseudo-terminal
// still stands. The other way round, the kernel could hand that terminal's number to another
// test process, whose open would find the name still locked by this one.
struct SerialLineClosedFirst {
    platform::SerialControl &line;
    ~SerialLineClosedFirst()
    {
        if (line.line()->isOpen())
            line.line()->close(); // as the control's own end does: no hang-up on the way out
        line.keepDeviceLocked(false);
    }
};

