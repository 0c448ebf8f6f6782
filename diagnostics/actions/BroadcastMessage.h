#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace platform {
class ClockTimer;
class RunTimeError;
} // namespace platform

// Puts a line of text on signs so that a technician can see which signs receive: to every
// sign at once (address "00"), to each address of the address list, or in timed passes over
// the list. Each sign gets a pair of packets (BroadcastPackets.h) on the chosen link; nothing
// waits for a reply. Every routine writes its lines into the main window's results box and
// reports its own run-time errors there.
namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

class BroadcastMessage {
public:
    explicit BroadcastMessage(DiagnosticsContext &context);
    ~BroadcastMessage();

    // One pair to "00" with the message as it stands. Stop does not reach it.
    void SendToAll(const QByteArray &message);

    // One pair to each address of the walk, the message followed by a blank and the address.
    void SendToSelectAdrs(const QByteArray &message);

    // `packets` passes over the address walk (the text read as a number, at most 32767), each
    // followed by a pause of `secondsBetweenPackets()` seconds, read afresh at every pause; a
    // pause of 0 seconds is no pause. The message's first "%n" becomes the pass number and
    // its first "%a" the address. Stop ends a pause at once and the transmission with it.
    void ContinuousTransmit(const QByteArray &message, const QString &packets,
                            const std::function<QString()> &secondsBetweenPackets);

    // The timer of the pause; it runs only while a pause lasts.
    platform::ClockTimer &Timer1() { return *m_timer1; }

    // The title and end lines of a Send in the results box.
    void writeTitle();
    void writeEndLine();

private:
    struct Lines;
    enum class Step { Next, End };

    Step sendPair(const QByteArray &address, const QByteArray &text, const Lines &lines, qint16 pass);
    Step endIfCanceled(const Lines &lines);
    void pause(const QString &secondsText);
    ResultsBox &results();
    void resultLine(const QByteArray &text);
    bool linkReady();
    bool serialChosen() const;
    bool send(QByteArray &packet);
    void closeSerialPort();
    void report(const platform::RunTimeError &error, const QString &routine, const QByteArray &whatFailed);

    DiagnosticsContext &m_context;
    std::unique_ptr<platform::ClockTimer> m_timer1;
    bool mIntervalElapsed = false;
};

} // namespace diagnostics
