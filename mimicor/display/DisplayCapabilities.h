#pragma once

#include <QtGlobal>

namespace mimicor::display {

// The bits of the option word.
namespace OptionBit {
inline constexpr quint32 SmallPictures = 0x1;
inline constexpr quint32 ExtendedMemPictures = 0x2; // picture calls "C" and "L"
inline constexpr quint32 LargeFontsInFill = 0x4;
inline constexpr quint32 Wide = 0x8;
inline constexpr quint32 DoubleWide = 0x10;
inline constexpr quint32 DoubleHigh = 0x20;
inline constexpr quint32 TrueDescenders = 0x40;
inline constexpr quint32 Flash = 0x80;
inline constexpr quint32 FixedWidthControl = 0x100;
inline constexpr quint32 FullHeightDoubleHigh = 0x200;
inline constexpr quint32 Shadow = 0x400;
inline constexpr quint32 RotateLongText = 0x800;
inline constexpr quint32 LongSpeeds = 0x1000;
inline constexpr quint32 SplitBlink = 0x2000;
inline constexpr quint32 TemperatureFields = 0x4000;
inline constexpr quint32 CompanionPage = 0x8000;
inline constexpr quint32 RgbPictures = 0x10000; // picture calls "A" and "P"
inline constexpr quint32 SidePositions = 0x20000;
inline constexpr quint32 NarrowSpacing = 0x40000;
} // namespace OptionBit

// The bits of the font word.
namespace FontBit {
inline constexpr quint32 Font5 = 0x4;
inline constexpr quint32 Font4 = 0x8;
inline constexpr quint32 Fonts67Y = 0x10;
inline constexpr quint32 Fonts9AZ = 0x20;
inline constexpr quint32 Font8 = 0x40;
} // namespace FontBit

// What a simulated display can show: its rows and its four capability words.
struct DisplayCapabilities {
    int rows = 24;
    int colorCount = 3;
    quint32 modeMask = 0x3FFF;
    quint32 optionMask = 0x3FF;
    quint32 fontMask = 0x77;

    bool hasOption(quint32 bit) const { return (optionMask & bit) != 0; }
    bool hasFont(quint32 bit) const { return (fontMask & bit) != 0; }
    bool hasMode(quint32 bit) const { return (modeMask & bit) != 0; }
    bool fullColor() const { return colorCount >= 9; }
    // Every line gets one fixed height.
    bool characterSign() const { return fontMask < 16; }
    // Double high and true descenders need more than this many rows.
    static constexpr int SmallCharacterRows = 13;
};

} // namespace mimicor::display
