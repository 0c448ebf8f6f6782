#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace tallyhub {

// One sign's answer to a compressed packet: ACK or NAK with the sign's two address characters
// and its status byte (0x40 for an ACK).
struct SignAnswer {
    enum class Kind { Ack, Nak };
    Kind kind = Kind::Ack;
    quint8 status = 0x40;
    QByteArray address;

    friend bool operator==(const SignAnswer &, const SignAnswer &) = default;
};

// The answers found in the reply bytes read so far. The raw forms are ACK, status, two
// address characters and NAK, status, two address characters; the bracket forms "]&" and
// "]5" in place of the ACK and NAK bytes. A reply whose address is not all there yet, or a
// last "]" that may open a bracket mark, is cut off: `cutAt` is where it starts (its bytes
// wait for the next read), and the scan stops there.
struct AckScan {
    QList<SignAnswer> answers;
    qsizetype cutAt = -1;

    bool isCut() const { return cutAt >= 0; }
};

AckScan scanAnswers(QByteArrayView reply);

// The longest answer, in the bracket form.
inline constexpr int LongestAnswer = 5;

} // namespace tallyhub
