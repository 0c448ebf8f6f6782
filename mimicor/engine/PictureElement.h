#pragma once

#include "mimicor/engine/LineElement.h"
#include "mimicor/reader/DotsPicture.h"

#include <array>
#include <memory>

namespace mimicor::engine {

// A stored picture on a line: its own colours for an RGB picture, else its colour digits
// through the display's colour table. It may be cut to fewer columns and rows, and a slice of
// a picture wider than the area starts at a column of its own.
class PictureElement : public LineElement {
public:
    PictureElement(std::shared_ptr<const Picture> picture, const std::array<quint16, 9> &colorTable,
                   bool flash);

    int width() const { return m_width; }
    // Cut to at most this many columns from the column offset.
    void setWidth(int columns);
    // The rows it takes: cut, or the fixed line height of a character sign.
    void setHeight(int rows) { m_height = qMax(0, rows); }
    void setColumnOffset(int column);
    int columnOffset() const { return m_columnOffset; }
    // What the slice adds to the page's content measure (the whole picture's by default).
    void setContentMeasure(int measure) { m_measure = measure; }
    // The whole picture's measure: (height / 8) x (width / 8), both at least 8.
    static int measureOf(int width, int height);

    int advance() const override { return m_width; }
    int height() const override { return m_height; }
    int contentMeasure() const override { return m_measure; }
    // Stands on the line's bottom row: its top row is `baseline` - height + 1.
    void draw(screen::FrameBuffer &buffer, int left, int baseline) override;

private:
    std::shared_ptr<const Picture> m_picture;
    std::array<quint16, 9> m_colors{};
    bool m_flash = false;
    int m_width = 0;
    int m_height = 0;
    int m_columnOffset = 0;
    int m_measure = 0;
};

} // namespace mimicor::engine
