#pragma once

#include "mimicor/reader/ScreenColor.h"

#include <QtGlobal>

#include <functional>

// Colours as the display shows them: RGB555 in 16 bits (red in bits 14-10).
namespace mimicor::display::DisplayColor {

// An unlit dot.
inline constexpr quint16 Off = mimicor::OffColor;

// A 24-bit RRGGBB colour: each component keeps its top three bits, lifted by 31 when not
// zero; black is an unlit dot.
quint16 fromRgb(quint32 rgb);

// A random colour, at least one component of it bright; `draw` gives the random numbers.
using RandomSource = std::function<quint32()>;
quint16 random(const RandomSource &draw);

} // namespace mimicor::display::DisplayColor
