#pragma once

#include <QtGlobal>

#include <array>

namespace mimicor::screen {

// Entry 0 is an unlit dot, entries 1-8 the colour digits of colour-code pictures and the
// colour choices of autocolour, folded onto the colours the display has.
std::array<quint16, 9> DisplayColorTable(int colorCount);

// The colours of the rainbow colour mode.
std::array<quint16, 8> RainbowTable(int colorCount);

// A display that reports no colours still lights its dots in one.
inline int UsableColorCount(int colorCount) { return colorCount < 1 ? 1 : colorCount; }

} // namespace mimicor::screen
