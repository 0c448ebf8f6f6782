#pragma once

#include <QByteArray>
#include <QImage>

namespace platform::icons {

// A 32-bit picture's pixels as the words of a C++ array, for the tools that build pictures into
// the programs: each row on a line of its own after `indent`.
inline QByteArray pixelLiterals(const QImage &picture, const QByteArray &indent)
{
    QByteArray source;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const unsigned int *>(picture.constScanLine(y));
        source += "\n" + indent;
        for (int x = 0; x < picture.width(); ++x)
            source += " 0x" + QByteArray::number(row[x], 16) + "u,";
    }
    return source;
}

} // namespace platform::icons
