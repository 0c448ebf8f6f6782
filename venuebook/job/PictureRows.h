#pragma once

#include <QList>
#include <QtGlobal>

namespace venuebook::job {

// A picture file whose header has been read: its size and its rows from the top. A pixel is a
// sign colour code character ('0' off to '8') for a site without full colour, else 0xRRGGBB.
class PictureRows {
public:
    virtual ~PictureRows() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Row `row` from the top, `width()` pixels; empty when the file could not be read there.
    virtual QList<quint32> row(int row) = 0;
};

// The pixel that stands for an unlit dot.
inline quint32 offPixel(bool fullColour)
{
    return fullColour ? 0u : quint32('0');
}

} // namespace venuebook::job
