#pragma once

#include "mimicor/display/DisplayCapabilities.h"
#include "mimicor/display/GateToken.h"

namespace mimicor::display {

// The colour code: a one-colour display shows every colour red, a three-colour display maps
// the eight colours onto red, green and amber; "Z" and "Y" (`rgb` is their RRGGBB) need a
// full-colour display. Appends a colour or shadow-colour token, or nothing.
void selectColor(GateTokens &tokens, const DisplayCapabilities &display, char color, quint32 rgb);

// The colour values that are no colour: the three multicolour modes and autocolour.
namespace ColorValue {
inline constexpr quint16 Multicolor1 = 1;
inline constexpr quint16 Multicolor2 = 2;
inline constexpr quint16 Multicolor3 = 3;
inline constexpr quint16 Autocolor = 0x8000;
} // namespace ColorValue

} // namespace mimicor::display
