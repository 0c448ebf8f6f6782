#pragma once

#include <QtGlobal>

namespace mimicor {

// The colour of an unlit dot, in RGB555.
inline constexpr quint16 OffColor = 0x18C6;

// A 24-bit RRGGBB colour as the display shows it, in RGB555: each component keeps its top
// three bits, lifted by 31 when not zero; black is an unlit dot.
quint16 RgbToScreenColor(quint32 rgb);

} // namespace mimicor
