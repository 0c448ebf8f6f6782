#pragma once

#include "venuebook/document/PasswordGate.h"

namespace platform {
class Prompter;
}

namespace suite::password {
class PasswordStore;
}

namespace venuebook::app {

// The site manager password, asked at most until it is given once in this run. With no
// password set it counts as given. A Cancel gives up only what was asking.
class SiteManagerPassword final : public document::PasswordGate {
public:
    SiteManagerPassword(suite::password::PasswordStore &store, platform::Prompter &prompter);

    bool pass() override;
    bool isGiven() const { return m_given; }
    // While its dialog is open: pass() then gives up at once, which is no Cancel.
    bool isAsking() const { return m_asking; }

private:
    suite::password::PasswordStore &m_store;
    platform::Prompter &m_prompter;
    bool m_given = false;
    bool m_asking = false;
};

} // namespace venuebook::app
