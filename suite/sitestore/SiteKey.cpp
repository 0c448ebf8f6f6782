#include "suite/sitestore/SiteKey.h"

namespace suite::sitestore {

namespace {

unsigned char foldedByteAt(QByteArrayView key, qsizetype at)
{
    const unsigned char byte = at < key.size() ? static_cast<unsigned char>(key[at]) : 0;
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

} // namespace

int compareSiteKeys(QByteArrayView left, QByteArrayView right, qsizetype length)
{
    for (qsizetype at = 0; at < length; ++at) {
        const unsigned char l = foldedByteAt(left, at);
        const unsigned char r = foldedByteAt(right, at);
        if (l != r)
            return l < r ? -1 : 1;
        if (l == 0)
            break;
    }
    return 0;
}

} // namespace suite::sitestore
