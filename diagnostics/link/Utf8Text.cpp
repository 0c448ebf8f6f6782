#include "diagnostics/link/Utf8Text.h"

#include <algorithm>

namespace diagnostics {

namespace {

int continuationCount(unsigned char lead)
{
    if (lead >= 0xFC)
        return 5;
    if (lead >= 0xF8)
        return 4;
    if (lead >= 0xF0)
        return 3;
    if (lead >= 0xE0)
        return 2;
    return 1;
}

bool isContinuation(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0xBF;
}

} // namespace

bool LooksLikeUtf8(QByteArrayView bytes, qint32 limit)
{
    if (bytes.isEmpty() || limit <= 0)
        return false;
    const qsizetype length = bytes.size();
    const qsizetype examined = std::min<qsizetype>(limit, length);
    qsizetype i = 0;
    while (i < examined) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80 || byte >= 0xFE) {
            ++i;
            continue;
        }
        if (byte <= 0xBF)
            return false;
        const int count = continuationCount(byte);
        for (int k = 1; k <= count; ++k) {
            const qsizetype at = i + k;
            if (at >= length)
                return false; // the line ends inside the sequence
            if (!isContinuation(static_cast<unsigned char>(bytes[at])))
                return false;
            if (at >= limit)
                return true; // the limit falls inside the sequence
        }
        i += count + 1;
    }
    return true;
}

QByteArray ToUtf8(const QString &text)
{
    return text.toUtf8();
}

QString FromUtf8(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes);
}

} // namespace diagnostics
