#include "quillpad/commands/CaretStatusText.h"

#include "quillpad/edit/MessageEdit.h"

namespace quillpad::commands {

QString caretStatusText(edit::LineColumn caret)
{
    return QStringLiteral("Line: %1   Col: %2").arg(qint64(caret.line) + 1).arg(caret.column + 1);
}

} // namespace quillpad::commands
