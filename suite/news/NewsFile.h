#pragma once

#include "suite/news/NewsSettings.h"

#include <QByteArray>
#include <QByteArrayView>

// A news file (.nws): twelve single-byte characters, no line end. Most bits
// stand for a feature that is off; each keyboard lock is spelt in more than one
// character.
namespace suite::news {

inline constexpr qsizetype NewsFileSize = 12;

// Reads tolerantly: each character can only move settings away from their
// defaults, so a character that is no upper-case hexadecimal digit, or one
// missing from a short file, leaves the settings it carries at their defaults.
// Bytes past the twelfth are ignored.
NewsSettings readNewsFile(QByteArrayView bytes);

QByteArray encodeNewsFile(const NewsSettings &settings);

} // namespace suite::news
