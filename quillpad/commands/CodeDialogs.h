#pragma once

#include "quillpad/commands/LinePositionRequest.h"

#include <QtGlobal>

#include <optional>

namespace quillpad::commands {

// The questions the Modes and Characters commands ask the user; the real dialogs answer in
// the window, tests script them.
class CodeDialogs {
public:
    virtual ~CodeDialogs() = default;

    // The Line Position dialog; nothing on Cancel.
    virtual std::optional<LinePosition> askLinePosition(const LinePositionRequest &request) = 0;
    // The colour dialog: 0xRRGGBB, or nothing on Cancel.
    virtual std::optional<quint32> chooseRgbColor() = 0;
};

} // namespace quillpad::commands
