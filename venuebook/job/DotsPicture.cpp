#include "venuebook/job/DotsPicture.h"

#include "venuebook/job/HexText.h"

#include "protocol/CommandCode.h"

namespace venuebook::job {

namespace {

constexpr char RunMark = '\x11';
constexpr char RowEnd = '\r';
constexpr int LongestRun = 256;

char commandOf(DotsKind kind)
{
    switch (kind) {
    case DotsKind::Small:
        return protocol::CommandCode::WriteDotsPictureI;
    case DotsKind::Large:
        return protocol::CommandCode::WriteDotsPictureM;
    case DotsKind::Rgb:
        return protocol::CommandCode::WriteDotsPictureK;
    }
    return protocol::CommandCode::WriteDotsPictureI;
}

} // namespace

DotsPicture::DotsPicture(protocol::PacketForm form, QByteArrayView addressField, DotsKind kind, QByteArrayView name,
                         int height, int width)
    : m_packet(form), m_kind(kind)
{
    const int digits = kind == DotsKind::Small ? 2 : 4;
    m_packet.address(addressField).command(commandOf(kind));
    m_packet.data(name).data(hexText(height, digits)).data(hexText(width, digits));
}

void DotsPicture::pixel(quint32 value)
{
    if (m_count > 0 && value == m_pending) {
        if (++m_count < LongestRun)
            return;
        flush();
        return;
    }
    flush();
    m_pending = value;
    m_count = 1;
}

void DotsPicture::rowEnd()
{
    flush();
    m_packet.data(QByteArrayView(&RowEnd, 1));
}

QByteArray DotsPicture::finish()
{
    flush();
    m_packet.endPacketWithChecksum();
    return m_packet.bytes();
}

void DotsPicture::flush()
{
    if (m_count == 0)
        return;
    const bool rgb = m_kind == DotsKind::Rgb;
    const QByteArray one = rgb ? hexText(m_pending, 6) : QByteArray(1, char(m_pending));
    const int shortestRun = rgb ? 3 : 5;
    if (m_kind != DotsKind::Small && m_count >= shortestRun)
        m_packet.data(QByteArrayView(&RunMark, 1)).data(hexText(m_count - 1, 2)).data(one);
    else
        m_packet.data(one.repeated(m_count));
    m_count = 0;
}

} // namespace venuebook::job
