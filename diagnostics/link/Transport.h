#pragma once

#include <QByteArray>

namespace diagnostics {

// What a send-and-wait routine returns: the reply (possibly empty or partial), or, when
// `failed`, the failure text to print as it stands. A reply that happens to hold the word
// "error" is still a reply.
struct LinkReply {
    QByteArray text;
    bool failed = false;
};

// Whether a link can carry a packet now.
enum class LinkCheck { Ready, ModemNotConnected, NoTcpipConnection };

// One way to the signs: the serial line, the dialled modem or the network (and, in tests, a
// sign in memory). The main window's options choose one; every engine sends through it.
// Both routines replace their packet argument by the wrapped form before they send, so the
// caller's variable holds what went out.
class Transport {
public:
    virtual ~Transport() = default;

    // Says, without a box, whether the link is there: a modem must be dialled, a network
    // link up; a serial line always is.
    virtual LinkCheck check() = 0;

    // Sends and collects the reply until the terminator stands in it, the time-out passes
    // without anything new, or Cancel. Time-outs are in milliseconds of silence (0 means
    // 10000); an empty terminator means EOT.
    virtual LinkReply sendReceive(QByteArray &packet, qint16 timeoutMs = 0, const QByteArray &terminator = {}) = 0;

    // Sends without waiting for a reply; false, after its own report, when it failed.
    virtual bool send(QByteArray &packet) = 0;
};

} // namespace diagnostics
