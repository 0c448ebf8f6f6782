#pragma once

#include "platform/RunTimeError.h"

#include <QString>

namespace platform {
class Prompter;
}

namespace kickstand::setup {

// A failed step: its number and description, reported in one message box.
struct SetupFailure {
    int number = 0;
    QString description;

    static SetupFailure of(int number) { return {number, platform::RunTimeError::descriptionOf(number)}; }
};

inline constexpr char WizardTitle[] = "Site Setup Wizard";

// The shared failure report: the number, CR LF and the description (and `closing` after one
// more CR LF when given), under the information icon, titled "Site Setup Wizard - " + step.
void reportFailure(platform::Prompter &prompter, const QString &step, const SetupFailure &failure,
                   const QString &closing = {});

} // namespace kickstand::setup
