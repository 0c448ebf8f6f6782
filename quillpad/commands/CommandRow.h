#pragma once

#include <algorithm>

namespace quillpad::commands {

// The row of a command table whose commandId is the id; nullptr when there is none.
template <typename Table>
const typename Table::value_type *findCommandRow(const Table &table, int commandId)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [commandId](const auto &row) { return row.commandId == commandId; });
    return found == table.end() ? nullptr : &*found;
}

} // namespace quillpad::commands
