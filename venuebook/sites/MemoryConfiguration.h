#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>

// The memory configuration a site sends with its jobs: a run of 11-character entries, each a
// file label, a file type ("A" text, "B" string, "D" dots picture), "U" or "L" (unlocked,
// locked), four hexadecimal digits of size and four characters by type.
namespace venuebook::sites::MemoryConfiguration {

inline constexpr qsizetype EntryLength = 11;

// The three string boxes of the Advanced page.
enum StringBox { UpperCase, LowerCase, Digits, StringBoxCount };
using StringBoxes = std::array<bool, StringBoxCount>;

// The entries of the checked boxes, "ABL00500000" .. "ZBL00500000", then "aBL00500000" ..
// "zBL00500000", then "1BL00500000" .. "9BL00500000", without separators.
QByteArray generated(const StringBoxes &boxes);

// The boxes a stored configuration shows checked: each whose first entry ("ABL00500000",
// "aBL00500000", "1BL00500000") it holds.
StringBoxes recognised(QByteArrayView configuration);

// A valid run of entries (an empty text is one).
bool isValid(QByteArrayView configuration);

} // namespace venuebook::sites::MemoryConfiguration
