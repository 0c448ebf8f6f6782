#pragma once

#include "mimicor/screen/CharsetFont.h"

#include <QString>

namespace mimicor::fonts {

// The resource folder that holds the glyph tables of the twelve built-in fonts.
QString BuiltInCharsetFolder();

// The tables of built-in font n (1-12); fits screen::FontSet::Loader.
screen::CharsetTables LoadBuiltInCharset(int font, bool narrowSpacing);

} // namespace mimicor::fonts
