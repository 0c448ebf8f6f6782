#pragma once

#include "tallyhub/transport/SignLink.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tallyhub {

// What the sign checks and the compressed transfer need of the send engine while it sends a
// job: its link, its preamble and frame writing, its pause, its status line and its socket
// error. The engine implements it for the job in hand.
class SignChannel {
public:
    virtual ~SignChannel() = default;

    virtual SignLink &link() = 0;
    // The device's preamble before a file or a frame: wireless, the pager header and 20 NULs
    // when packetNulls is set; otherwise the link's wake-up.
    virtual void writePreamble() = 0;
    // Bytes as they stand, every one counted, without preamble; a TCP/IP failure is kept as
    // the socket error.
    virtual void writeBytes(QByteArrayView bytes) = 0;
    // One frame of the engine's own: the preamble, the frame, the pager trailer for a wireless
    // device, then the link's pacing after a chunk.
    virtual void writeFrame(const QByteArray &frame) = 0;
    // The link's reply read; a TCP/IP read that fails keeps the link's error as the socket error.
    virtual SignLink::Reply readReply(int room) = 0;

    // Lets events run for `ms` on the engine's clock (the engine's pause).
    virtual void pause(qint64 ms) = 0;
    // The status line of the main view ("Clearing Errors . . .").
    virtual void setStatusText(const QString &text) = 0;

    // The socket error kept since it was last cleared; 0 when none.
    virtual int socketError() const = 0;
    virtual void clearSocketError() = 0;
};

} // namespace tallyhub
