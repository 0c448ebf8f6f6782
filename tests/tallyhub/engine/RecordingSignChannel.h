#pragma once

#include "tallyhub/engine/SignChannel.h"
#include "tallyhub/transport/SignLink.h"

#include <QByteArray>
#include <QList>
#include <QQueue>
#include <QString>

namespace tallyhub_engine_tests {

// A link of any kind that records nothing itself: the channel in front of it does.
class StandInSignLink final : public tallyhub::SignLink {
public:
    Kind linkKind = Kind::Serial;

    Kind kind() const override { return linkKind; }
    bool isOpen() const override { return true; }
    bool write(QByteArrayView) override { return true; }
    bool writeWakeUp() override { return true; }
    void afterChunk() override {}
    bool hasReturnChannel() const override { return linkKind != Kind::PrinterPort; }
    Reply readReply(int) override { return {}; }
    QByteArray readTimed(int, int) override { return {}; }
    void close() override {}
};

// The engine's side of the sign checks, recording in order what it is asked to do and
// answering each reply read with the next scripted reply (silence once they run out).
class RecordingSignChannel final : public tallyhub::SignChannel {
public:
    struct Event {
        enum class Kind { Frame, Read, Pause, Status } kind;
        QByteArray bytes;  // the frame
        qint64 value = 0;  // the read's room, the pause's length
        QString text;      // the status text

        friend bool operator==(const Event &, const Event &) = default;
    };

    StandInSignLink signLink;
    QQueue<QByteArray> replies;
    int keptSocketError = 0;
    QList<Event> events;

    tallyhub::SignLink &link() override { return signLink; }
    void writePreamble() override {}
    void writeBytes(QByteArrayView) override {}
    void writeFrame(const QByteArray &frame) override { events.append({Event::Kind::Frame, frame, 0, {}}); }
    tallyhub::SignLink::Reply readReply(int room) override
    {
        events.append({Event::Kind::Read, {}, room, {}});
        if (replies.isEmpty())
            return {};
        return {replies.dequeue(), true};
    }
    void pause(qint64 ms) override { events.append({Event::Kind::Pause, {}, ms, {}}); }
    void setStatusText(const QString &text) override { events.append({Event::Kind::Status, {}, 0, text}); }
    int socketError() const override { return keptSocketError; }
    void clearSocketError() override { keptSocketError = 0; }

    QList<QByteArray> frames() const
    {
        QList<QByteArray> written;
        for (const Event &event : events) {
            if (event.kind == Event::Kind::Frame)
                written.append(event.bytes);
        }
        return written;
    }
};

} // namespace tallyhub_engine_tests
