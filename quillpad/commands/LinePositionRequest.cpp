#include "quillpad/commands/LinePositionRequest.h"

#include "quillpad/settings/MenuMasks.h"

#include <array>

namespace quillpad::commands {

namespace {

constexpr std::array<const char *, 39> Titles{
    "Automode",    "Flash",       "Hold",           "Interlock",    "Roll Down",          "Roll In",
    "Roll Left",   "Roll Right",  "Roll Out",       "Roll Up",      "Rotate",             "Slide",
    "Snow",        "Sparkle",     "Spray",          "Starburst",    "Switch",             "Turn Page",
    "Twinkle",     "Wipe Down",   "Wipe In",        "Wipe Left",    "Wipe Right",         "Wipe Out",
    "Wipe Up",     "Condensed Rotate", "Running Animal", "Turbo Car", "Cherry Bomb",     "Don't Drink & Drive",
    "Fireworks",   "Slot Machine", "No Smoking",    "Thank You",    "Welcome",            "Cycle Color",
    "Explode",     "Clock",       "Scroll",
};

} // namespace

QString LinePositionRequest::title(int titleIndex)
{
    if (titleIndex < 0 || titleIndex >= int(Titles.size()))
        return {};
    return QString::fromLatin1(Titles[std::size_t(titleIndex)]);
}

LinePositionRequest LinePositionRequest::forTitle(int titleIndex, const settings::MenuMasks &masks)
{
    LinePositionRequest request;
    request.caption = title(titleIndex);
    request.leftAndRight = masks.offersLeftAndRight() && !isAnimationTitle(titleIndex);
    request.scroll = titleIndex == ScrollTitle;
    return request;
}

} // namespace quillpad::commands
