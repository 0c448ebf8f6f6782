#pragma once

#include <QString>

namespace quillpad::edit {
struct LineColumn;
}

namespace quillpad::commands {

// The status bar's caret pane: "Line: %ld   Col: %d", both counted from 1.
QString caretStatusText(edit::LineColumn caret);

} // namespace quillpad::commands
