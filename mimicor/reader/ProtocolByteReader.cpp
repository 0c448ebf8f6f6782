#include "mimicor/reader/ProtocolByteReader.h"

namespace mimicor {

int hexDigitValue(quint8 c)
{
    return protocol::hexDigitValue(char(c));
}

ProtocolByteReader::ProtocolByteReader(QByteArrayView buffer, std::optional<protocol::PacketForm> form)
    : m_buffer(buffer), m_form(form)
{
}

std::optional<quint8> ProtocolByteReader::next()
{
    if (atEnd())
        return std::nullopt;
    if (!m_form)
        m_form = protocol::formOf(m_buffer.sliced(m_at, 1));
    const auto c = quint8(m_buffer[m_at]);
    if (*m_form != protocol::PacketForm::Raw) {
        if (c == '_' && m_at + 2 < m_buffer.size()) {
            const int high = hexDigitValue(quint8(m_buffer[m_at + 1]));
            const int low = hexDigitValue(quint8(m_buffer[m_at + 2]));
            if (high >= 0 && low >= 0) {
                m_at += 3;
                return quint8(high * 16 + low);
            }
        }
        if (c == ']' && *m_form == protocol::PacketForm::BracketEscape && m_at + 1 < m_buffer.size()) {
            const auto marked = quint8(m_buffer[m_at + 1]);
            m_at += 2;
            return quint8(marked - 0x20);
        }
    }
    ++m_at;
    return c;
}

std::optional<quint32> ProtocolByteReader::hexNumber(int digits)
{
    quint32 value = 0;
    for (int i = 0; i < digits; ++i) {
        const std::optional<quint8> c = next();
        if (!c)
            return std::nullopt;
        value = value * 16 + quint32(qMax(0, hexDigitValue(*c)));
    }
    return value;
}

} // namespace mimicor
