#pragma once

#include <optional>

namespace quillpad::edit {
class MessageEdit;
struct LineColumn;
} // namespace quillpad::edit

namespace quillpad::commands {

// The start of a code that wraps a selection: a character-set, colour or attribute code goes
// before the selected text and the code in force goes after it.
class SelectionToggle {
public:
    static constexpr int NoText = -1;

    // NoText when nothing is selected or the selection holds only code pictures; nothing
    // changes then. Otherwise the selection is ended with the caret at its start, and the
    // result is the absolute position just after it once one code has gone in at the start.
    static int begin(edit::MessageEdit &edit);

    // Whether begin would wrap the selection: it holds at least one character of text.
    static bool selectionHoldsText(const edit::MessageEdit &edit);

    // The earlier end of the selection; nothing when nothing is selected.
    static std::optional<edit::LineColumn> selectionStart(const edit::MessageEdit &edit);
};

} // namespace quillpad::commands
