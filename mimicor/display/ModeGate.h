#pragma once

#include "mimicor/display/DisplayCapabilities.h"
#include "mimicor/display/GateState.h"
#include "mimicor/display/GateToken.h"

namespace mimicor::display {

// The mode word of a mode token: position × 256 + internal mode, or + Automode.
namespace ModeWord {
inline constexpr quint16 Hold = 1;
inline constexpr quint16 Automode = 0x80;
} // namespace ModeWord

// The mode code ESC position mode. `state.mode` holds the mode character (after "n" the one
// that followed it, with `special` set) and becomes "b" where the display falls back to hold.
// Appends the mode token, the flash for "c", a special graphic's token, and the font again
// when the position change moves a large font into the fill position.
void selectMode(GateTokens &tokens, GateState &state, const DisplayCapabilities &display, char position,
                bool special);

// The internal mode of a mode character and the mode-word bit it needs; 0 for none.
struct ModeFamily {
    int mode = 0;
    quint32 bit = 0;
};
ModeFamily modeFamily(char mode, bool special);

} // namespace mimicor::display
