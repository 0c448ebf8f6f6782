#pragma once

#include <QtGlobal>

namespace mimicor::screen {
class FrameBuffer;
}

namespace mimicor::engine {

// One thing a line of a page shows: a glyph, a field or a picture.
class LineElement {
public:
    virtual ~LineElement() = default;

    // The columns it takes in its line, spacing included.
    virtual int advance() const = 0;
    // The rows it needs: a glyph's or field's line height, a picture's (possibly cut) height.
    virtual int height() const = 0;
    // What it adds to the page's content measure, from which the hold time follows: one per
    // character; a picture (height / 8) x (width / 8), both counted as at least 8.
    virtual int contentMeasure() const = 0;
    // Draws it with its left column at `left`, its line's bottom row at `baseline`; an element
    // lower than its line stands on the bottom row. A picture shown in slices moves on to its
    // next columns with each draw.
    virtual void draw(screen::FrameBuffer &buffer, int left, int baseline) = 0;
};

} // namespace mimicor::engine
