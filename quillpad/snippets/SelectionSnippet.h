#pragma once

#include "quillpad/snippets/SnippetPiece.h"

namespace quillpad::edit {
class MessageEdit;
}

namespace quillpad::snippets {

// The selection of a message as a snippet: its characters and pictures line by line, and a
// paragraph break wherever a selected line that ends its paragraph goes on to the next line.
// A line that does not end its paragraph joins the next one, as in the message file. Empty
// without a selection.
Snippet selectionSnippet(const edit::MessageEdit &edit);

} // namespace quillpad::snippets
