#pragma once

#include "protocol/SignPacket.h"

#include <QByteArray>
#include <QByteArrayView>

namespace venuebook::job {

enum class DotsKind {
    Small, // "I": a one-character label, two size digits, colour codes
    Large, // "M": a nine-character name, four size digits, colour codes
    Rgb,   // "K": as large, six digits RRGGBB per pixel
};

// One DOTS picture packet, row by row. A run of equal pixels is written as 0x11, the run
// length - 1 in two digits and the pixel once: every run of 3 or more in an RGB picture, runs
// of 5 or more in a large colour-code picture, never in a small one. Runs end with their row
// and after 256 pixels.
class DotsPicture {
public:
    DotsPicture(protocol::PacketForm form, QByteArrayView addressField, DotsKind kind, QByteArrayView name,
                int height, int width);

    void pixel(quint32 value);
    void rowEnd();
    // ETX, the checksum, EOT: the whole packet.
    QByteArray finish();

private:
    void flush();

    protocol::SignPacket m_packet;
    DotsKind m_kind;
    quint32 m_pending = 0;
    int m_count = 0;
};

} // namespace venuebook::job
