#pragma once

#include <QString>

// The two looks of the code pictures. Both bundles hold a tile for the same bitmap ids.
namespace quillpad::icons {

enum class IconStyle {
    Pictures = 1, // coloured tiles with a short sign
    Text = 2,     // plain tiles that spell out the code
};

// The bundle of a style, in the program folder: glyphlb1.rcc, glyphlb2.rcc.
inline QString bundleFileName(IconStyle style)
{
    return QStringLiteral("glyphlb%1.rcc").arg(int(style));
}

// Inside a bundle: one tile per bitmap id, named "<id>.png", and the tile shown for an id
// that has none.
inline QString tileFileName(int bitmapId)
{
    return QStringLiteral("%1.png").arg(bitmapId);
}
inline constexpr auto FallbackTileFileName = "fallback.png";

} // namespace quillpad::icons
