#include "tallyhub/transport/ModemCommands.h"

#include "tallyhub/transport/SerialPort.h"

namespace tallyhub {

namespace {

void cutTrailingControlBytes(QByteArray &line)
{
    qsizetype size = line.size();
    while (size > 0 && static_cast<unsigned char>(line[size - 1]) < 0x20)
        --size;
    line.truncate(size);
}

} // namespace

bool ModemCommands::Reset()
{
    return Command("ATZ\r");
}

bool ModemCommands::SetEcho(bool on)
{
    return Command(on ? "ATE1\r" : "ATE0\r");
}

bool ModemCommands::SetF(bool on)
{
    return Command(on ? "ATF1\r" : "ATF0\r");
}

bool ModemCommands::SetCarrierWait(int seconds)
{
    m_port.setCarrierWait(seconds);
    return Command("ATS7=" + QByteArray::number(seconds) + '\r');
}

bool ModemCommands::SendInit(QByteArrayView text)
{
    // A modem runs a command line only at its CR, and the initialisation text as the user
    // typed it has none: without it the text would wait in the modem and spoil the dial.
    if (text.endsWith('\r'))
        return Command(text);
    return Command(text.toByteArray() + '\r');
}

bool ModemCommands::Escape()
{
    return Command("+++");
}

bool ModemCommands::HangUp()
{
    return Command("ATH0\r");
}

bool ModemCommands::Command(QByteArrayView text)
{
    QByteArray reply;
    return Exchange(text, reply, CommandReplyRoom) && (reply == "OK" || reply == "0");
}

bool ModemCommands::Exchange(QByteArrayView text, QByteArray &reply, int room)
{
    m_port.Write(text);
    for (;;) {
        const int count = m_port.ReadLine(reply, room, '\n');
        if (count < 1)
            return false;
        cutTrailingControlBytes(reply);
        if (count == 1 || text.contains(reply))
            continue; // a blank line, a stray byte or the echo of the command
        return true;
    }
}

bool ModemCommands::Dial(QByteArrayView number, QByteArray &reply, int room)
{
    const QByteArray command = "ATDT" + number.first(std::min<qsizetype>(number.size(), MaxNumberLength)).toByteArray() + '\r';
    const int saved = m_port.readTimeout();
    m_port.SetReadTimeout(m_port.carrierWait() * 1000 + DialAnswerMarginMs);
    const bool answered = Exchange(command, reply, room);
    m_port.SetReadTimeout(saved);
    return answered;
}

} // namespace tallyhub
