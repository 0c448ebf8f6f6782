#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tallyhub {

class SerialPort;

// The AT commands of a Hayes-compatible modem on an open serial port. A command is written
// and the modem's reply lines are read up to LF; blank lines, one-character lines and the
// echo of what was sent are passed over, and the first other line is the answer.
class ModemCommands {
public:
    // The reply room of a command.
    static constexpr int CommandReplyRoom = 96;
    // The most characters of a number dialled.
    static constexpr int MaxNumberLength = 90;
    // What the dial waits beyond the carrier wait.
    static constexpr int DialAnswerMarginMs = 3000;

    explicit ModemCommands(SerialPort &port) : m_port(port) {}

    bool Reset();                    // "ATZ\r"
    bool SetEcho(bool on);           // "ATE1\r" / "ATE0\r"
    bool SetF(bool on);              // "ATF1\r" / "ATF0\r"
    bool SetCarrierWait(int seconds); // "ATS7=<seconds>\r"; the port keeps the value
    bool SendInit(QByteArrayView text); // the text as given
    bool Escape();                   // "+++", no CR
    bool HangUp();                   // "ATH0\r"

    // Exchange with a reply room of 96; true when the answer is exactly "OK" or "0".
    bool Command(QByteArrayView text);
    // Writes the text, then reads reply lines (ReadLine up to LF with `room`) until one is
    // neither blank, nor one character, nor contained in the text sent; that line, its
    // trailing control bytes cut off, is `reply`. False when a read times out or fails
    // first (`reply` then holds what that read stored).
    bool Exchange(QByteArrayView text, QByteArray &reply, int room);
    // "ATDT" + at most 90 characters of the number + "\r", answered within the carrier wait
    // plus 3 s; the read time-out is restored afterwards. `reply` is the modem's answer.
    bool Dial(QByteArrayView number, QByteArray &reply, int room);

private:
    SerialPort &m_port;
};

} // namespace tallyhub
