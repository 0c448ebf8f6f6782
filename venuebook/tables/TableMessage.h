#pragma once

#include <QString>

namespace platform {
class Prompter;
}

namespace venuebook::tables {

// A warning with OK, titled with the program's name.
void tell(platform::Prompter &prompter, const QString &text);

} // namespace venuebook::tables
