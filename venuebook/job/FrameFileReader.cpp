#include "venuebook/job/FrameFileReader.h"

#include <QtEndian>

namespace venuebook::job {

namespace {

qint64 bytesPerPixel(bool fullColour)
{
    return fullColour ? 3 : 1;
}

} // namespace

std::optional<FrameHeader> readFrameHeader(QIODevice &device)
{
    if (!device.seek(0))
        return std::nullopt;
    const QByteArray bytes = device.read(FrameHeaderSize);
    if (bytes.size() < FrameHeaderSize)
        return std::nullopt;
    const char *at = bytes.constData();
    return FrameHeader{quint8(at[0]), qFromLittleEndian<quint16>(at + 1), qFromLittleEndian<quint16>(at + 3),
                       qFromLittleEndian<quint16>(at + 5)};
}

bool FrameFileReader::open(QIODevice &device, bool fullColour)
{
    m_device = &device;
    m_fullColour = fullColour;
    const std::optional<FrameHeader> header = readFrameHeader(device);
    if (!header || header->width == 0 || header->height == 0)
        return false;
    m_header = *header;
    const qint64 pixels = qint64(header->width) * header->height * bytesPerPixel(fullColour);
    return device.size() >= FrameHeaderSize + pixels;
}

QList<quint32> FrameFileReader::row(int row)
{
    const qint64 size = qint64(m_header.width) * bytesPerPixel(m_fullColour);
    if (!m_device || row < 0 || row >= m_header.height || !m_device->seek(FrameHeaderSize + row * size))
        return {};
    const QByteArray bytes = m_device->read(size);
    if (bytes.size() < size)
        return {};
    QList<quint32> pixels;
    pixels.reserve(m_header.width);
    for (int x = 0; x < m_header.width; ++x) {
        if (m_fullColour) {
            const qsizetype at = qsizetype(x) * 3;
            pixels.append(quint32(quint8(bytes[at + 2])) << 16 | quint32(quint8(bytes[at + 1])) << 8
                          | quint8(bytes[at]));
        } else {
            pixels.append(quint8(bytes[x]));
        }
    }
    return pixels;
}

} // namespace venuebook::job
