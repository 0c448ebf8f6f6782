#include "protocol/SignPacket.h"

#include "protocol/ControlBytes.h"

namespace protocol {

namespace {

quint16 sumOf(QByteArrayView bytes)
{
    quint16 sum = 0;
    for (const char c : bytes)
        sum += static_cast<unsigned char>(c);
    return sum;
}

} // namespace

QByteArray AddressField(QByteArrayView signTypeCode, QByteArrayView address)
{
    return signTypeCode.toByteArray() + address.toByteArray();
}

QByteArray AddressField(const QList<SignAddress> &groups)
{
    QByteArray field;
    for (const SignAddress &group : groups) {
        if (!field.isEmpty())
            field.append(',');
        field.append(AddressField(group.signTypeCode, group.address));
    }
    return field;
}

QByteArray checksumDigits(quint16 sum)
{
    return QByteArray::number(sum, 16).toUpper().rightJustified(4, '0');
}

QByteArray PacketChecksum(QByteArrayView command)
{
    return checksumDigits(static_cast<quint16>(STX + sumOf(command) + ETX));
}

SignPacket::SignPacket(PacketForm form)
    : m_form(form)
{
}

void SignPacket::append(QByteArrayView raw)
{
    m_bytes.append(escape(raw, m_form));
}

SignPacket &SignPacket::preamble(qsizetype count)
{
    append(QByteArray(count, NUL));
    return *this;
}

SignPacket &SignPacket::address(QByteArrayView addressField)
{
    append(QByteArrayView(&SOH, 1));
    append(addressField);
    return *this;
}

SignPacket &SignPacket::command(char code)
{
    closeCommand();
    const char start[] = {STX, code};
    append(QByteArrayView(start, 2));
    m_sum = sumOf(QByteArrayView(start, 2));
    m_commandOpen = true;
    return *this;
}

SignPacket &SignPacket::data(QByteArrayView bytes)
{
    append(bytes);
    m_sum += sumOf(bytes);
    return *this;
}

SignPacket &SignPacket::printableData(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x20)
            m_bytes.append(c);
        else
            append(QByteArrayView(&c, 1));
    }
    m_sum += sumOf(bytes);
    return *this;
}

SignPacket &SignPacket::closeCommand()
{
    if (!m_commandOpen)
        return *this;
    append(QByteArrayView(&ETX, 1));
    m_sum += static_cast<unsigned char>(ETX);
    m_bytes.append(checksumDigits(m_sum));
    m_commandOpen = false;
    return *this;
}

SignPacket &SignPacket::endPacket()
{
    append(QByteArrayView(&EOT, 1));
    m_commandOpen = false;
    return *this;
}

SignPacket &SignPacket::endPacketWithChecksum()
{
    closeCommand();
    return endPacket();
}

} // namespace protocol
