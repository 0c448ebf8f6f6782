#pragma once

#include "quillpad/settings/MenuMasks.h"

#include <QString>

namespace quillpad::settings {

// A sign series of Edseries.ini: its name and the masks of the commands its signs know.
struct SeriesEntry {
    QString name;
    MenuMasks masks;
    friend bool operator==(const SeriesEntry &, const SeriesEntry &) = default;
};

} // namespace quillpad::settings
