#include "suite/sitestore/SiteKey.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace suite::sitestore {

namespace {

unsigned char folded(unsigned char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

unsigned char foldedByteAt(QByteArrayView key, qsizetype at)
{
    return folded(at < key.size() ? static_cast<unsigned char>(key[at]) : 0);
}

bool holdsNul(quint64 bytes)
{
    constexpr quint64 Ones = 0x0101010101010101;
    constexpr quint64 Highs = 0x8080808080808080;
    return ((bytes - Ones) & ~bytes & Highs) != 0;
}

} // namespace

int compareSiteKeys(QByteArrayView left, QByteArrayView right, qsizetype length)
{
    // The whole check of a database compares every key with the one before it, and keys
    // mostly share their first bytes: bytes alike fold alike, eight at a time, and where both
    // have bytes only a difference needs folding.
    const qsizetype both = std::min({left.size(), right.size(), length});
    const auto *l = reinterpret_cast<const unsigned char *>(left.data());
    const auto *r = reinterpret_cast<const unsigned char *>(right.data());
    qsizetype at = 0;
    for (; at + 8 <= both; at += 8) {
        quint64 leftWord;
        quint64 rightWord;
        std::memcpy(&leftWord, l + at, 8);
        std::memcpy(&rightWord, r + at, 8);
        if (leftWord == rightWord) {
            if (holdsNul(leftWord))
                return 0;
            continue;
        }
        if constexpr (std::endian::native == std::endian::little) {
            // On to the first byte that differs, unless a NUL before it ends both alike.
            const int alike = std::countr_zero(leftWord ^ rightWord) / 8;
            if (holdsNul(leftWord | (~quint64(0) << (8 * alike))))
                return 0;
            at += alike;
        }
        break;
    }
    for (; at < both; ++at) {
        if (l[at] != r[at]) {
            if (folded(l[at]) != folded(r[at]))
                return folded(l[at]) < folded(r[at]) ? -1 : 1;
        } else if (l[at] == 0) {
            return 0;
        }
    }
    // Past the end of one of them, which reads as NUL bytes.
    for (; at < length; ++at) {
        const unsigned char a = foldedByteAt(left, at);
        const unsigned char b = foldedByteAt(right, at);
        if (a != b)
            return a < b ? -1 : 1;
        if (a == 0)
            break;
    }
    return 0;
}

} // namespace suite::sitestore
