#pragma once

#include "tallyhub/engine/SignChannel.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace fixtures {

// A sign link whose answers a test scripts. Serial reads take bytes from the front of the
// next scripted chunk, at most room - 1 of them, and leave the rest for the next read; an
// empty chunk is one read that times out. Each reply read takes the next scripted reply.
// When the script runs out every read times out.
class ScriptedSignLink final : public tallyhub::SignLink {
public:
    explicit ScriptedSignLink(Kind kind) : m_kind(kind) {}

    QQueue<QByteArray> serialChunks;
    QQueue<Reply> replies;
    QList<int> timedRooms; // the room of every timed read
    int replyReads = 0;

    Kind kind() const override { return m_kind; }
    bool isOpen() const override { return true; }
    bool write(QByteArrayView) override { return true; }
    bool writeWakeUp() override { return true; }
    void afterChunk() override {}
    bool hasReturnChannel() const override { return m_kind != Kind::PrinterPort; }
    Reply readReply(int) override
    {
        ++replyReads;
        return replies.isEmpty() ? Reply{} : replies.dequeue();
    }
    QByteArray readTimed(int room, int) override
    {
        timedRooms.append(room);
        if (serialChunks.isEmpty())
            return {};
        QByteArray &chunk = serialChunks.head();
        const QByteArray taken = chunk.left(qMax(room - 1, 0));
        chunk.remove(0, taken.size());
        if (chunk.isEmpty())
            serialChunks.dequeue();
        return taken;
    }
    void close() override {}

private:
    Kind m_kind;
};

// The engine's side of a job as the compressed transfer sees it: every preamble starts a new
// transmission, and what is written after it is recorded there.
class ScriptedSignChannel final : public tallyhub::SignChannel {
public:
    explicit ScriptedSignChannel(tallyhub::SignLink &link) : m_link(link) {}

    QList<QByteArray> transmissions;
    QStringList statusTexts;

    tallyhub::SignLink &link() override { return m_link; }
    void writePreamble() override { transmissions.append(QByteArray()); }
    void writeBytes(QByteArrayView bytes) override
    {
        if (transmissions.isEmpty())
            transmissions.append(QByteArray());
        transmissions.last().append(bytes);
    }
    void writeFrame(const QByteArray &frame) override
    {
        writePreamble();
        writeBytes(frame);
    }
    tallyhub::SignLink::Reply readReply(int room) override { return m_link.readReply(room); }
    void pause(qint64) override {}
    void setStatusText(const QString &text) override { statusTexts.append(text); }
    int socketError() const override { return 0; }
    void clearSocketError() override {}

private:
    tallyhub::SignLink &m_link;
};

} // namespace fixtures
