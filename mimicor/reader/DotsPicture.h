#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

namespace mimicor {

class ProtocolByteReader;

// A received picture: width × height dots in rows from the top, each a colour digit 0-8 or,
// in an RGB picture, an RGB555 colour.
struct Picture {
    int width = 0;
    int height = 0;
    bool rgb = false;
    QList<quint16> dots;

    friend bool operator==(const Picture &, const Picture &) = default;
};

enum class PictureKind { Small = 0, Large = 1, Rgb = 2 };

// No display is larger; a picture that claims more is not read.
inline constexpr int MaxPictureWidth = 640;
inline constexpr int MaxPictureHeight = 480;

// Reads height and width, then the dots up to a byte below 0x05 (which is consumed) or the
// end of the buffer. CR is passed over, DC1 and two hexadecimal digits n repeat the next dot
// n + 1 times, dots beyond the picture are dropped. Nothing when the size is cut short or
// larger than any display; its dots are then left to the caller's scan.
std::optional<Picture> ParseDotsPicture(ProtocolByteReader &reader, PictureKind kind);

} // namespace mimicor
