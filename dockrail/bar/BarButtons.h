#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <array>

// Where the bar's five buttons sit and what they are called. The bar was laid out in twips,
// 15 to a pixel; positions are kept in twips and turned into pixels where they are shown.
namespace dockrail::bar {

inline constexpr int TwipsPerPixel = 15;

// Twips to the nearest pixel.
constexpr int toPixels(int twips)
{
    return (twips >= 0 ? twips + TwipsPerPixel / 2 : twips - TwipsPerPixel / 2) / TwipsPerPixel;
}
constexpr int toTwips(int pixels) { return pixels * TwipsPerPixel; }

inline constexpr int BarWidthTwips = 6885;
inline constexpr int BarHeightTwips = 1110;
inline constexpr int ButtonWidthTwips = 930;
inline constexpr int ButtonHeightTwips = 630;
// How far a held-down button moves right and down.
inline constexpr int PressOffsetTwips = 20;
// The bar's rounded corners, in pixels.
inline constexpr int CornerPixels = 25;

QSize barSize();
QSize buttonSize();

enum class ButtonId { Editor, SiteManager, CommsManager, Paint, Animation };

struct BarButton {
    ButtonId id;
    const char *name;    // the control's name
    int leftTwips;
    int topTwips;
    const char *toolTip;
    const char *skinSuffix; // replaces the skin file name's last three characters

    QPoint position() const { return {toPixels(leftTwips), toPixels(topTwips)}; }
    QPoint pressedPosition() const
    {
        return {toPixels(leftTwips + PressOffsetTwips), toPixels(topTwips + PressOffsetTwips)};
    }
};

inline constexpr std::array<BarButton, 5> Buttons{{
    {ButtonId::Editor, "picEditor", 1900, 240, "Editor", "001"},
    {ButtonId::SiteManager, "picVenuebook", 2880, 240, "Site Manager", "002"},
    {ButtonId::CommsManager, "picTallyhub", 3840, 240, "Communications Manager", "003"},
    {ButtonId::Paint, "picPaintShopPro", 4800, 240, "Paint Shop Pro", "004"},
    {ButtonId::Animation, "picAnimation", 5760, 240, "Paint Shop Pro Animation", "005"},
}};

const BarButton &button(ButtonId id);

} // namespace dockrail::bar
