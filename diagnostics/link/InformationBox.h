#pragma once

#include <QString>

namespace platform {
class Prompter;
}

namespace diagnostics {

// An information box titled "Diagnostics" with an OK button.
void ShowInformation(platform::Prompter &prompter, const QString &text);

} // namespace diagnostics
