#pragma once

#include "protocol/PacketEscape.h"

#include <QByteArray>
#include <QByteArrayView>

// The daily log's texts for a sign's error status byte and for its reply to the status read.
namespace tallyhub::SignStatusText {

inline constexpr char IllegalCommand[] =
    "Illegal command code, file label or illegal read or write SPECIAL FUNCTION.  ";
inline constexpr char SerialChecksum[] = "Serial checksum error.  ";
inline constexpr char BufferOverflow[] = "Insufficient buffer space (overflow).  ";
inline constexpr char SerialTimeOut[] = "Serial time-out (time-out period exceeded).  ";
inline constexpr char BitFraming[] = "Bit framing error (incorrect baud rate).  ";
inline constexpr char Parity[] = "Parity error.  ";
inline constexpr char NoResponse[] = "No response from sign.  ";
inline constexpr char Ok[] = "OK";

// "<address>:<text>" for each problem of the status byte, in the order 0x20 down to 0x01;
// a status of 0 is a sign that did not answer. Empty for a clean sign (0x40 alone is an ACK).
QByteArray problems(QByteArrayView address, quint8 status);

// As problems(), but "<address>:OK" for a clean sign.
QByteArray ofStatus(QByteArrayView address, quint8 status);

// The problems a reply to the status read reports: its status byte is the one right after
// "E*", escaped as the form of the question escapes a control byte; a reply without one is a
// sign that did not answer.
QByteArray problemsOfReply(QByteArrayView address, QByteArrayView reply,
                           protocol::PacketForm form = protocol::PacketForm::Raw);

// "Socket Error: <n>".
QByteArray socketError(int error);

} // namespace tallyhub::SignStatusText
