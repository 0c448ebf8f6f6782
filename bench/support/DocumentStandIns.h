#pragma once

// What the site manager's document is given in a benchmark: no password to ask, messages
// without fill-in variables, and a communications manager that only counts its starts.

#include "venuebook/document/FillInDialogs.h"
#include "venuebook/document/PasswordGate.h"

#include "platform/ProgramLauncher.h"

namespace bench {

class NoPassword : public venuebook::document::PasswordGate {
public:
    bool pass() override { return true; }
};

class NoFillIns : public venuebook::document::FillInDialogs {
public:
    std::optional<venuebook::job::FillInAnswer> ask(const venuebook::job::FillInQuestion &) override { return std::nullopt; }
};

class CountingStarter : public platform::ProgramStarter {
public:
    int starts = 0;
    platform::StartResult start(const QString &, const QStringList &, platform::ShowState) override
    {
        ++starts;
        return {true, {}};
    }
};

} // namespace bench
