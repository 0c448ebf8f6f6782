#pragma once

#include <QByteArrayView>

// How the site database tells site names apart: by their first 32 bytes, ASCII letters folded
// to lower case, so "A_B" sorts before "AAB". A NUL byte ends a name, as the NUL padding of a
// stored key does.
namespace suite::sitestore {

inline constexpr qsizetype SiteKeyLength = 32;

// Below 0, 0 or above 0 as `left` sorts before, with or after `right`, comparing at most
// `length` bytes; bytes above 0x7F compare by their value.
int compareSiteKeys(QByteArrayView left, QByteArrayView right, qsizetype length = SiteKeyLength);

} // namespace suite::sitestore
