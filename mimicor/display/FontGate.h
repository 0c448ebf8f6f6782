#pragma once

#include "mimicor/display/DisplayCapabilities.h"
#include "mimicor/display/GateState.h"
#include "mimicor/display/GateToken.h"

namespace mimicor::display {

// The font code: a font the display lacks falls back to a lesser one ("5", else "3"); fonts
// "8", "9", "A" and "Z" are kept out of the fill position unless the option allows them there.
// Appends the font token and makes the (fallen-back) character current; a character that
// names no font appends nothing and changes nothing.
void selectFont(GateTokens &tokens, GateState &state, const DisplayCapabilities &display, char font);

// The character a font code falls back to on the display, in position `position`.
char fontFallback(const DisplayCapabilities &display, char position, char font);

// The internal font of a font character, 0 for none.
int internalFont(const DisplayCapabilities &display, char font);

} // namespace mimicor::display
