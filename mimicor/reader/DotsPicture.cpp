#include "mimicor/reader/DotsPicture.h"

#include "mimicor/reader/ProtocolByteReader.h"
#include "mimicor/reader/ScreenColor.h"

namespace mimicor {

namespace {

constexpr quint8 EndBelow = 0x05;
constexpr quint8 CR = 0x0D;
constexpr quint8 DC1 = 0x11;

} // namespace

std::optional<Picture> ParseDotsPicture(ProtocolByteReader &reader, PictureKind kind)
{
    const int sizeDigits = kind == PictureKind::Small ? 2 : 4;
    const std::optional<quint32> height = reader.hexNumber(sizeDigits);
    const std::optional<quint32> width = height ? reader.hexNumber(sizeDigits) : std::nullopt;
    if (!width || *width > MaxPictureWidth || *height > MaxPictureHeight)
        return std::nullopt;

    Picture picture;
    picture.width = int(*width);
    picture.height = int(*height);
    picture.rgb = kind == PictureKind::Rgb;
    const qsizetype capacity = qsizetype(picture.width) * picture.height;
    picture.dots.reserve(capacity);

    quint32 repeat = 1;
    while (const std::optional<quint8> c = reader.next()) {
        if (*c < EndBelow)
            break;
        if (*c == CR)
            continue;
        if (*c == DC1) {
            const std::optional<quint32> n = reader.hexNumber(2);
            if (!n)
                break;
            repeat = *n + 1;
            continue;
        }
        quint16 dot = *c & 0x0F;
        if (picture.rgb) {
            // The byte read is the first of six hexadecimal digits.
            const std::optional<quint32> rest = reader.hexNumber(5);
            if (!rest)
                break;
            dot = RgbToScreenColor(quint32(qMax(0, hexDigitValue(*c))) << 20 | *rest);
        }
        for (quint32 i = 0; i < repeat && picture.dots.size() < capacity; ++i)
            picture.dots.append(dot);
        repeat = 1;
    }
    // A picture cut short keeps the dots that came; the rest stay 0.
    picture.dots.resize(capacity, 0);
    return picture;
}

} // namespace mimicor
