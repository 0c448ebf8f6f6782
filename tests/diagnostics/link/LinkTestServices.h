#pragma once

#include "diagnostics/link/Globals.h"
#include "diagnostics/link/LinkServices.h"
#include "diagnostics/link/ResultsBox.h"
#include "platform/SettingsStore.h"
#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

// The link layer's services for one test: temporary folders, a real settings store in them,
// a scripted prompter, a manual clock and two results boxes. Globals start fresh.
struct LinkTestServices {
    fixtures::TestFolders folders;
    platform::QSettingsStore settings;
    fixtures::ScriptedPrompter prompter;
    fixtures::ManualClock clock;
    diagnostics::ResultsBox mainResults;
    diagnostics::ResultsBox readResults;
    int disableLogTicks = 0;

    LinkTestServices()
    {
        diagnostics::ResetGlobals();
        auto &s = diagnostics::services();
        s.prompter = &prompter;
        s.clock = &clock;
        s.settings = &settings;
        s.mainResults = &mainResults;
        s.readResults = &readResults;
        s.tickDisableLog = [this] { ++disableLogTicks; };
    }
    ~LinkTestServices() { diagnostics::services() = {}; }
};
