#pragma once

#include <QByteArray>

// The six routines that carry every packet of Diagnostics to the sign and back, over the
// link the main window has chosen. Each replaces its packet argument by the wrapped form
// before it sends, so the caller's variable holds what went out.
namespace diagnostics {

// What a send-and-wait routine returns: the reply (possibly empty or partial), or, when
// `failed`, the failure text to print as it stands. A reply that happens to hold the word
// "error" is still a reply.
struct LinkReply {
    QByteArray text;
    bool failed = false;
};

// ":FF010064" + packet + CR LF.
QByteArray WrapPacket(const QByteArray &packet);

// Time-outs are in milliseconds of silence (0 means 10000); an empty terminator means EOT.
LinkReply SendReceiveSerially(QByteArray &packet, qint16 timeoutMs = 0, const QByteArray &terminator = {});
LinkReply SendReceiveWithModem(QByteArray &packet, qint16 timeoutMs = 0, const QByteArray &terminator = {});
LinkReply SendReceiveWithTCPIP(QByteArray &packet, qint16 timeoutMs = 0);

bool SendSerially(QByteArray &packet);
bool SendWithModem(QByteArray &packet);
bool SendWithTCPIP(QByteArray &packet);

// Lets events run for the given number of seconds of the clock.
void Delay(double seconds);

} // namespace diagnostics
