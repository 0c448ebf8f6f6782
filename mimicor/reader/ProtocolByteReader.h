#pragma once

#include "protocol/PacketEscape.h"

#include <QByteArrayView>

#include <optional>

namespace mimicor {

// Reads the logical bytes of a received buffer, undoing its escape form. The form is taken
// from the first byte read unless it was given. Every read stops at the end of the buffer,
// which must outlive the reader.
class ProtocolByteReader {
public:
    explicit ProtocolByteReader(QByteArrayView buffer, std::optional<protocol::PacketForm> form = std::nullopt);

    bool atEnd() const { return m_at >= m_buffer.size(); }
    qsizetype position() const { return m_at; }
    // The form decided so far (raw until a byte has decided it).
    protocol::PacketForm form() const { return m_form.value_or(protocol::PacketForm::Raw); }

    // The next logical byte, or nothing at the end of the buffer. In both escape forms "_" and
    // two hexadecimal digits are the byte they spell; in the bracket form "]" and any byte are
    // that byte less 0x20.
    std::optional<quint8> next();

    // `digits` logical bytes read as one hexadecimal number; a byte that is no digit counts as
    // 0. Nothing when the buffer ends first.
    std::optional<quint32> hexNumber(int digits);

private:
    QByteArrayView m_buffer;
    qsizetype m_at = 0;
    std::optional<protocol::PacketForm> m_form;
};

// The value of one hexadecimal digit in either case, or -1.
int hexDigitValue(quint8 c);

} // namespace mimicor
