#pragma once

namespace platform {
class Clock;
class ProgramStarter;
class Prompter;
} // namespace platform

namespace kickstand::setup {

// What the wizard talks to outside itself; its start-up owns them.
struct KickstandContext {
    platform::Prompter &prompter;
    platform::ProgramStarter &starter;
    platform::Clock &clock;
};

} // namespace kickstand::setup
