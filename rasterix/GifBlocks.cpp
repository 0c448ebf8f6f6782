#include "rasterix/GifBlocks.h"

#include <optional>

namespace rasterix {

namespace {

constexpr qsizetype HeaderSize = 13;

int wordAt(QByteArrayView bytes, qsizetype at)
{
    return quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8);
}

qsizetype colourTableSize(quint8 packed)
{
    return (packed & 0x80) ? 3 * (qsizetype(2) << (packed & 7)) : 0;
}

// Bounds-checked steps over the blocks of the file; every step gives the offset just past
// what it stepped over, or nothing when that would lie past the end of the file.
class BlockReader {
public:
    explicit BlockReader(QByteArrayView bytes) : m_bytes(bytes) {}

    std::optional<qsizetype> fixed(qsizetype at, qsizetype length) const
    {
        if (length > m_bytes.size() - at)
            return std::nullopt;
        return at + length;
    }

    // Length-prefixed sub-blocks up to and including the zero length byte.
    std::optional<qsizetype> subBlocks(qsizetype at) const
    {
        for (;;) {
            if (at >= m_bytes.size())
                return std::nullopt;
            const quint8 length = quint8(m_bytes[at]);
            ++at;
            if (length == 0)
                return at;
            at += length;
        }
    }

    std::optional<qsizetype> fixedThenSubBlocks(qsizetype at, qsizetype length) const
    {
        const std::optional<qsizetype> data = fixed(at, length);
        return data ? subBlocks(*data) : std::nullopt;
    }

    // An image descriptor, its local colour table, the code-size byte and the image data.
    std::optional<qsizetype> image(qsizetype at) const
    {
        const std::optional<qsizetype> descriptorEnd = fixed(at, 10);
        if (!descriptorEnd)
            return std::nullopt;
        const qsizetype tableSize = colourTableSize(quint8(m_bytes[at + 9]));
        return fixedThenSubBlocks(*descriptorEnd, tableSize + 1);
    }

private:
    QByteArrayView m_bytes;
};

} // namespace

bool startsAsGif(QByteArrayView bytes)
{
    return bytes.startsWith("GIF");
}

GifLayout walkGif(QByteArrayView bytes)
{
    GifLayout layout;
    if (bytes.size() < HeaderSize)
        return layout;
    layout.width = wordAt(bytes, 6);
    layout.height = wordAt(bytes, 8);
    layout.globalTableSize = colourTableSize(quint8(bytes[10]));
    if (layout.globalTableSize > bytes.size() - HeaderSize)
        return layout;
    const int backgroundIndex = quint8(bytes[11]);
    if (3 * backgroundIndex + 2 < layout.globalTableSize) {
        const qsizetype entry = HeaderSize + 3 * backgroundIndex;
        layout.background = qRgb(quint8(bytes[entry]), quint8(bytes[entry + 1]), quint8(bytes[entry + 2]));
    }

    const BlockReader reader(bytes);
    // The first graphic control extension since the last image, which the next image takes.
    std::optional<GifImage> control;
    qsizetype at = HeaderSize + layout.globalTableSize;
    while (at < bytes.size()) {
        std::optional<qsizetype> next;
        const quint8 introducer = quint8(bytes[at]);
        if (introducer == 0x2C) {
            next = reader.image(at);
            if (next) {
                GifImage image = control.value_or(GifImage{at});
                image.descriptor = at;
                image.end = *next;
                image.left = wordAt(bytes, at + 1);
                image.top = wordAt(bytes, at + 3);
                image.width = wordAt(bytes, at + 5);
                image.height = wordAt(bytes, at + 7);
                layout.images.append(image);
                control.reset();
            }
        } else if (introducer == 0x3B) {
            next = at + 1;
        } else if (introducer == 0x21 && at + 1 < bytes.size()) {
            switch (quint8(bytes[at + 1])) {
            case 0x01:
                next = reader.fixedThenSubBlocks(at, 15);
                break;
            case 0xF9:
                next = reader.fixed(at, 8);
                if (next && !control) {
                    const quint8 packed = quint8(bytes[at + 3]);
                    control = GifImage{at};
                    control->delay = wordAt(bytes, at + 4);
                    control->disposal = (packed >> 2) & 7;
                    control->transparent = packed & 1;
                }
                break;
            case 0xFE:
                next = reader.fixedThenSubBlocks(at, 2);
                break;
            case 0xFF:
                next = reader.fixedThenSubBlocks(at, 14);
                break;
            default:
                break;
            }
        }
        if (!next)
            break;
        at = *next;
    }
    return layout;
}

} // namespace rasterix
