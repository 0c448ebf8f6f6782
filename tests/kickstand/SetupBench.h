#pragma once

#include "kickstand/setup/KickstandContext.h"

#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/RecordingStarter.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

namespace kickstand_tests {

// Fresh folders and the wizard's outside world, scripted: answers, starts and the clock.
struct SetupBench {
    fixtures::TestFolders folders;
    fixtures::ScriptedPrompter prompter;
    fixtures::RecordingStarter starter;
    fixtures::ManualClock clock;
    kickstand::setup::KickstandContext context{prompter, starter, clock};
};

} // namespace kickstand_tests
