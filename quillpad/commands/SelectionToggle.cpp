#include "quillpad/commands/SelectionToggle.h"

#include "quillpad/edit/MessageEdit.h"

#include <algorithm>

namespace quillpad::commands {

namespace {

bool comesBefore(edit::LineColumn a, edit::LineColumn b)
{
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

struct OrderedEnds {
    edit::LineColumn start;
    edit::LineColumn end;
};

std::optional<OrderedEnds> orderedSelection(const edit::MessageEdit &edit)
{
    const std::optional<edit::SelectionEnds> selection = edit.selectionEnds();
    if (!selection)
        return std::nullopt;
    if (comesBefore(selection->position, selection->anchor))
        return OrderedEnds{selection->position, selection->anchor};
    return OrderedEnds{selection->anchor, selection->position};
}

bool holdsText(const edit::MessageEdit &edit, edit::LineColumn start, edit::LineColumn end)
{
    for (int line = start.line; line <= end.line; ++line) {
        const QList<int> ids = edit.lineContent(line).pictureIds;
        const qsizetype from = line == start.line ? start.column : 0;
        const qsizetype to = line == end.line ? std::min<qsizetype>(end.column, ids.size()) : ids.size();
        for (qsizetype column = from; column < to; ++column) {
            if (ids.at(column) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

bool SelectionToggle::selectionHoldsText(const edit::MessageEdit &edit)
{
    const std::optional<OrderedEnds> selection = orderedSelection(edit);
    return selection && holdsText(edit, selection->start, selection->end);
}

std::optional<edit::LineColumn> SelectionToggle::selectionStart(const edit::MessageEdit &edit)
{
    const std::optional<OrderedEnds> selection = orderedSelection(edit);
    return selection ? std::optional(selection->start) : std::nullopt;
}

int SelectionToggle::begin(edit::MessageEdit &edit)
{
    const std::optional<OrderedEnds> selection = orderedSelection(edit);
    if (!selection || !holdsText(edit, selection->start, selection->end))
        return NoText;

    edit.clearSelection();
    edit.setCaretPosition(selection->end);
    const int afterSelection = edit.absoluteCaretPosition();
    edit.setCaretPosition(selection->start);
    return afterSelection + 1;
}

} // namespace quillpad::commands
