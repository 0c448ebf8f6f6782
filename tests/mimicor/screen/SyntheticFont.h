#pragma once

#include <QByteArray>
#include <QList>

// A small font made in the test: `glyphs` glyphs of one byte per row, glyph i being i + 1
// dots wide (at most 8) with its top row lit from the left and its other rows dark.
inline QByteArray syntheticFont(int glyphs, int height, int fixedWidth = 5, int spacing = 1)
{
    QByteArray bytes;
    bytes.append(char(glyphs)).append(char(1)).append(char(height));
    bytes.append(char(fixedWidth)).append(char(spacing));
    for (int i = 0; i < glyphs; ++i) {
        const int width = qMin(i + 1, 8);
        bytes.append(char(width));
        bytes.append(char(quint8(0xFF00 >> width)));
        bytes.append(QByteArray(height - 1, '\0'));
    }
    return bytes;
}
