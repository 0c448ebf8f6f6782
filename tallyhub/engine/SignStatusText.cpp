#include "tallyhub/engine/SignStatusText.h"

#include <iterator>

namespace tallyhub::SignStatusText {

namespace {

struct StatusBit {
    quint8 bit;
    const char *text;
};

constexpr StatusBit StatusBits[] = {
    {0x20, IllegalCommand}, {0x10, SerialChecksum}, {0x08, BufferOverflow},
    {0x04, SerialTimeOut},  {0x02, BitFraming},     {0x01, Parity},
};

constexpr char StatusMark[] = "E*";

QByteArray entry(QByteArrayView address, const char *text)
{
    return address.toByteArray() + ':' + text;
}

} // namespace

QByteArray problems(QByteArrayView address, quint8 status)
{
    if (status == 0)
        return entry(address, NoResponse);
    QByteArray text;
    for (const StatusBit &statusBit : StatusBits) {
        if (status & statusBit.bit)
            text += entry(address, statusBit.text);
    }
    return text;
}

QByteArray ofStatus(QByteArrayView address, quint8 status)
{
    const QByteArray found = problems(address, status);
    return found.isEmpty() ? entry(address, Ok) : found;
}

QByteArray problemsOfReply(QByteArrayView address, QByteArrayView reply, protocol::PacketForm form)
{
    const qsizetype mark = reply.indexOf(QByteArrayView(StatusMark));
    const qsizetype at = mark + qsizetype(std::size(StatusMark) - 1);
    if (mark < 0 || at >= reply.size())
        return entry(address, NoResponse);
    // A sign answers in the form it was asked in, where a status below 0x20 comes escaped
    // like any control byte ("]0", "_10"); the byte is taken as the sign meant it.
    const QByteArray status =
        protocol::decode(reply.sliced(at, std::min<qsizetype>(3, reply.size() - at)), form);
    return problems(address, static_cast<quint8>(status.front()));
}

QByteArray socketError(int error)
{
    return "Socket Error: " + QByteArray::number(error);
}

} // namespace tallyhub::SignStatusText
