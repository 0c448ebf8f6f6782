#include "quillpad/commands/dialogs/QtCodeDialogs.h"

#include "quillpad/commands/dialogs/LinePositionDialog.h"

namespace quillpad::commands {

std::optional<LinePosition> QtCodeDialogs::askLinePosition(const LinePositionRequest &request)
{
    return LinePositionDialog::ask(request, m_parent);
}

} // namespace quillpad::commands
