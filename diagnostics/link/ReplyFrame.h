#pragma once

#include <QByteArray>

#include <initializer_list>

namespace diagnostics {

// What the reads test of a reply before they take it apart: where the first occurrence of
// its prefix stands, whether an EOT stands anywhere in it, and how many characters run from
// the prefix to its end (whatever precedes the prefix is ignored).
struct ReplyFrame {
    qsizetype prefixAt = 0; // 1-based; 0 when the prefix is missing (an empty prefix is missing too)
    bool hasEot = false;
    qsizetype length = 0; // from the prefix to the end of the reply; 0 when the prefix is missing

    // The prefix and an EOT.
    bool framed() const { return prefixAt > 0 && hasEot; }
    bool lengthIsOneOf(std::initializer_list<qsizetype> lengths) const
    {
        for (const qsizetype accepted : lengths) {
            if (length == accepted)
                return true;
        }
        return false;
    }
};

ReplyFrame FrameOf(const QByteArray &reply, QByteArrayView prefix);

} // namespace diagnostics
