#pragma once

#include "quillpad/settings/MenuMasks.h"

#include <QList>

#include <optional>

namespace quillpad::settings {

// Which mask bit enables which code command. Ticker Symbol, the snippets and Snippet Capture
// depend on no mask and have no row.
class MenuMaskTable {
public:
    struct MaskBit {
        MenuMasks::Mask mask;
        int bit;
        friend bool operator==(const MaskBit &, const MaskBit &) = default;
    };

    // A row: the bit, and the run of command ids it enables.
    struct Row {
        MaskBit maskBit;
        int firstCommand;
        int lastCommand;
    };

    static const QList<Row> &rows();

    // The bit that enables the command; nothing for a command no mask governs.
    static std::optional<MaskBit> bitOf(int commandId);
};

} // namespace quillpad::settings
