#pragma once

#include <QString>

namespace platform {
class Prompter;
}

namespace tickerbox::FileChoice {

// An open-file dialog that also takes a file that does not exist yet: the chosen file's full
// path, `defaultSuffix` appended when the name typed has none; empty when cancelled.
QString choose(platform::Prompter &prompter, const QString &title, const QString &initialName,
               const QString &filter, const QString &defaultSuffix);

} // namespace tickerbox::FileChoice
