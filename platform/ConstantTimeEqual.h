#pragma once

#include <QByteArrayView>

namespace platform {

// Whether two byte strings are equal, in a time that depends on their lengths only, not on
// where they first differ.
inline bool constantTimeEqual(QByteArrayView a, QByteArrayView b)
{
    const qsizetype length = qMax(a.size(), b.size());
    unsigned difference = a.size() == b.size() ? 0 : 1;
    for (qsizetype i = 0; i < length; ++i) {
        const unsigned x = i < a.size() ? quint8(a[i]) : 0;
        const unsigned y = i < b.size() ? quint8(b[i]) : 0;
        difference |= x ^ y;
    }
    return difference == 0;
}

} // namespace platform
