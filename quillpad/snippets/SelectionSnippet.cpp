#include "quillpad/snippets/SelectionSnippet.h"

#include "quillpad/edit/MessageEdit.h"

#include <algorithm>

namespace quillpad::snippets {

using edit::LineColumn;

namespace {

bool before(const LineColumn &a, const LineColumn &b)
{
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

} // namespace

Snippet selectionSnippet(const edit::MessageEdit &edit)
{
    const std::optional<edit::SelectionEnds> ends = edit.selectionEnds();
    if (!ends)
        return {};
    const LineColumn start = before(ends->position, ends->anchor) ? ends->position : ends->anchor;
    const LineColumn end = before(ends->position, ends->anchor) ? ends->anchor : ends->position;

    Snippet snippet;
    for (int line = start.line; line <= end.line; ++line) {
        const edit::LineContent content = edit.lineContent(line);
        const int from = line == start.line ? start.column : 0;
        const int to = line == end.line ? std::min(end.column, int(content.text.size())) : int(content.text.size());
        for (int column = from; column < to; ++column) {
            const int pictureId = content.pictureIds.value(column);
            snippet.append(pictureId == 0 ? SnippetPiece::character(quint8(content.text[column]))
                                          : SnippetPiece::picture(edit.pictureData(pictureId)));
        }
        if (line < end.line && edit.line(line).endsParagraph)
            snippet.append(SnippetPiece::paragraphBreak());
    }
    return snippet;
}

} // namespace quillpad::snippets
