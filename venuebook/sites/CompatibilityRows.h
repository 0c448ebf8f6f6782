#pragma once

#include <QStringList>

// The rows of the site editor's "Compatibility:" list, one per compatibility level 0-4. Their
// captions are configuration data shipped with the program, not code.
namespace venuebook::sites::CompatibilityRows {

inline constexpr int LevelCount = 5;

// The shipped captions, one line per level; a level the file leaves out (or a missing file) is
// captioned by its number, so that the list always has a row for every level.
QStringList captions();

// The captions of `text`, one line per level, as above.
QStringList captionsOf(const QByteArray &text);

} // namespace venuebook::sites::CompatibilityRows
