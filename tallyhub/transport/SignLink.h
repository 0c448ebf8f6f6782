#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace tallyhub {

// One job's connection to its signs, whatever carries it: a serial line (direct, modem or
// pager service), a TCP connection to a sign's network adapter, the USB bulk device, or a
// printer port (local, or a print queue). The send engine is written once over this.
class SignLink {
public:
    enum class Kind { Serial, Tcpip, Usb, PrinterPort };

    // A reply as a read stored it: at most room - 1 bytes. `ended` is true when the link's end
    // rules ended it (serial: EOT, "]$" or "_04"; TCP/IP: the reply end rules), false when it
    // failed or timed out first; `bytes` then holds what had arrived.
    struct Reply {
        QByteArray bytes;
        bool ended = false;
    };

    virtual ~SignLink() = default;

    virtual Kind kind() const = 0;
    virtual bool isOpen() const = 0;

    // Writes every byte, NULs included. False when they could not all go out (for TCP/IP
    // lastSocketError() then says why). A printer port prints each write as one raw job.
    virtual bool write(QByteArrayView bytes) = 0;
    // Like write, for bytes that more of the same file follow straight away: the link may hold
    // them back to send them together with what follows (TCP/IP does).
    virtual bool writeWithMore(QByteArrayView bytes) { return write(bytes); }
    // The NULs that go before each file and each frame: serial and TCP/IP 20 NULs, USB ten
    // NULs twice (one write per byte), a printer port none. False when they could not go out.
    virtual bool writeWakeUp() = 0;
    // After each chunk of a file and after each frame: a serial line waits for the chunk to
    // leave (and the TX delay); TCP/IP and USB let pending events run; a printer port nothing.
    virtual void afterChunk() = 0;

    // False for a printer port: nothing comes back, so no reply is ever read.
    virtual bool hasReturnChannel() const = 0;
    // A reply by the link's end rules (serial: the port's read up to EOT; TCP/IP: the
    // client's reply read; USB: the link's reply read). Without a return channel: empty,
    // not ended, at once.
    virtual Reply readReply(int room) = 0;
    // Serial only: bytes until room - 1 are stored or the next byte does not come within
    // `msPerByte`. Other links: empty, at once.
    virtual QByteArray readTimed(int room, int msPerByte) = 0;

    // TCP/IP: the port of the connections made from now on (a connection to another port is
    // made on the next write or read). Others: nothing.
    virtual void setPort(quint16 port) { Q_UNUSED(port); }
    // TCP/IP: the last socket error any operation saw; 0 for the others.
    virtual int lastSocketError() const { return 0; }
    // Serial: the bytes of the last write still on the line (for the progress fields).
    virtual qint64 bytesInTransit() { return 0; }
    // Why the last write failed, for the log ("No carrier"); empty when the link has no words
    // for it (TCP/IP says it by its socket error).
    virtual QString failureText() const { return {}; }

    // Ends the job's connection. TCP/IP first lets the sign take the last bytes (5 s on the
    // clock, events running); a printer port taken over for a print queue gets its old
    // connection back.
    virtual void close() = 0;
};

} // namespace tallyhub
