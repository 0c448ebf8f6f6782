#pragma once

#include "diagnostics/link/DiagnosticsContext.h"
#include "diagnostics/link/ResultsBox.h"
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
