#pragma once

#include "mimicor/display/DisplayProfile.h"

#include <QString>

#include <optional>

namespace mimicor::window {

// The rules of the Change Display dialog, without the dialog: what an entry of the display
// list shows, how the size fields step, and the display that OK makes of an entry, the sizes
// typed and the colours chosen.
namespace DisplayChoice {

enum class Colors { Single, Three, Eight, Full };

// The kinds of entry, by their x; only the user-sized ones (y 0) take the sizes typed.
inline constexpr int MatrixEntry = 0;     // columns in steps of 32, rows in steps of 16
inline constexpr int CharacterEntry = -1; // characters of 6 dots, rows of 8 dots
inline constexpr int SmallMatrixEntry = -2; // columns and rows in steps of 16

inline constexpr char MatrixMessage[] =
    "Columns must be between 32 and 640 in increments of 32.\r\nRows must be between 16 and 480 in increments of 16.";
inline constexpr char CharacterMessage[] =
    "Chars must be between 8 and 104 in increments of 8.\r\nRows must be between 2 and 60 in increments of 2.";
inline constexpr char SmallMatrixMessage[] =
    "Columns must be between 16 and 640 in increments of 16.\r\nRows must be between 16 and 480 in increments of 16.";

struct Range {
    int low = 0;
    int high = 0;
};

// What the dialog shows when an entry is chosen.
struct EntryForm {
    QString columnsLabel;
    QString columns; // empty for the user-sized character and small matrix entries
    QString rows;
    Range columnsRange;
    Range rowsRange;
    Colors colors = Colors::Full;
    bool sizeEditable = false; // the size fields, their arrows and "Single"
    bool threeEnabled = false;
    bool eightEnabled = false;
    bool fullEnabled = false;
};

EntryForm formOf(const display::DisplayProfile &entry);

// One click on a size field's arrow: the next multiple of the range's lower end above (or
// below) the typed value, kept in the range; nothing when the typed value is below the range.
std::optional<int> step(const QString &typed, Range range, bool up);

// What OK gives: the display to apply and save, or the message to show.
struct Choice {
    std::optional<display::DisplayProfile> display;
    QString message;
};

Choice choose(const display::DisplayProfile &entry, const QString &columns, const QString &rows, Colors colors);

} // namespace DisplayChoice

} // namespace mimicor::window
