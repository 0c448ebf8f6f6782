#pragma once

#include "quillpad/icons/IconStyle.h"
#include "quillpad/settings/SeriesEntry.h"

namespace quillpad::settings {

// What Customize was confirmed with, beside what it opened with, for the caller to apply:
// the series is written and its masks taken into use; a new icon style is loaded, and when
// it cannot be the previous one is loaded again and stays; a new tab width goes to the message.
struct CustomizeChoice {
    SeriesEntry series;
    icons::IconStyle previousStyle = icons::IconStyle::Pictures;
    icons::IconStyle style = icons::IconStyle::Pictures;
    int previousTabWidth = 0;
    int tabWidth = 0;

    bool styleChanged() const { return style != previousStyle; }
    bool tabWidthChanged() const { return tabWidth != previousTabWidth; }

    friend bool operator==(const CustomizeChoice &, const CustomizeChoice &) = default;
};

} // namespace quillpad::settings
