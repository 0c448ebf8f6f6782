#pragma once

#include <QString>

namespace quillpad::settings {
struct MenuMasks;
}

namespace quillpad::commands {

// Where a mode or animation shows its line, as the Line Position dialog offers it.
enum class LinePosition { Fill, Middle, Top, Bottom, Left, Right };

// What the Line Position dialog offers for one mode or animation.
struct LinePositionRequest {
    QString caption;          // the mode's or animation's name
    bool leftAndRight = false; // Left and Right may be chosen
    bool scroll = false;       // Fill reads "&Default"; Middle, Top and Bottom cannot be chosen

    // The dialog's titles, by the index the commands give: the modes in code order (0-24),
    // Condensed Rotate, the animations, Cycle Color, Explode, Clock and Scroll (38).
    static constexpr int ScrollTitle = 38;
    static QString title(int titleIndex);
    static bool isAnimationTitle(int titleIndex) { return titleIndex >= 26 && titleIndex <= 34; }

    static LinePositionRequest forTitle(int titleIndex, const settings::MenuMasks &masks);

    friend bool operator==(const LinePositionRequest &, const LinePositionRequest &) = default;
};

} // namespace quillpad::commands
