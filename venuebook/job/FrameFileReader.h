#pragma once

#include "venuebook/job/PictureRows.h"

#include <QIODevice>
#include <optional>

namespace venuebook::job {

// The header of a converter frame file: the mode byte, the delay in tenths of a second, the
// width and height, all little-endian.
struct FrameHeader {
    int mode = 0;
    int delay = 0;
    int width = 0;
    int height = 0;
};
inline constexpr qint64 FrameHeaderSize = 7;

// The header at the start of `device`; nothing when the file is shorter than a header.
std::optional<FrameHeader> readFrameHeader(QIODevice &device);

// A frame file's pixels, row by row from the top without padding: blue, green and red bytes
// for a full-colour site, else one colour code byte each. The site decides, not the mode byte.
class FrameFileReader : public PictureRows {
public:
    // False when the header is missing, a side is 0 or the file holds fewer pixels than it says.
    bool open(QIODevice &device, bool fullColour);

    int width() const override { return m_header.width; }
    int height() const override { return m_header.height; }
    int delay() const { return m_header.delay; }
    QList<quint32> row(int row) override;

private:
    QIODevice *m_device = nullptr;
    bool m_fullColour = false;
    FrameHeader m_header;
};

} // namespace venuebook::job
