#pragma once

#include "platform/Clock.h"
#include "platform/SerialLine.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

namespace platform {
class SerialControl;
}

namespace tallyhub {

// The serial port the send engine opens per job for a direct line, a modem or a pager
// service: writes that return at once while the bytes go down the line, an estimate of the
// bytes still on the line, and timed reads for replies.
//
// Every wait dispatches events and takes its time from the clock, so the window stays alive
// and the queue can change while a port operation is under way. Each operation first waits
// for the previous write to leave the port, so no two operations overlap.
class SerialPort {
public:
    enum Parity : int { NoParity = 0, OddParity = 1, EvenParity = 2, MarkParity = 3, SpaceParity = 4 };
    enum StopBits : int { OneStop = 0, OneAndHalfStop = 1, TwoStop = 2 };
    enum RtsControl : int { RtsEnable = 1, RtsHandshake = 2 };

    static constexpr int DefaultReadTimeoutMs = 5000;
    static constexpr int DefaultCarrierWaitSecs = 60;
    // The end byte of a sign's reply.
    static constexpr char Eot = 0x04;

    // The clock must outlive the port. The first form runs the system's serial line.
    explicit SerialPort(platform::Clock &clock);
    SerialPort(std::unique_ptr<platform::SerialLine> line, platform::Clock &clock);
    virtual ~SerialPort();
    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;

    // Opens "COM<portNumber>" (mapped to a device through [Ports] of WIN.INI). Parity letter
    // "E" even, "M" mark, "O" odd, "S" space (upper case only), anything else none; two stop
    // bits unless dataBits is 8; flow on: output waits for CTS and RTS runs the handshake,
    // off: RTS raised. Data bits outside 4..8 are taken as 8. A port already open is closed
    // first. The read time-out becomes 5000 ms and the carrier wait 60 s.
    // Returns this port, or nullptr when it cannot be opened or set up (lastError() says why).
    SerialPort *Open(int portNumber, int baudRate, int dataBits, char parityLetter, bool flow);

    // Store the setting and apply it to an open port; false when the open port refuses it
    // (the setting is kept all the same). True while closed.
    bool SetBaud(int baudRate);
    bool SetDataBits(int dataBits);
    bool SetParity(int parity);
    bool SetStopBits(int stopBits);
    // The hardware handshake: on, the output waits for CTS and RTS runs the handshake.
    bool SetFlow(bool useRtsCts);
    // How long a read waits for its next byte.
    void SetReadTimeout(int ms);

    // True when a port was open and is now closed.
    bool Close();
    bool isOpen() const;

    // Drops what was received and not yet read, then hands the bytes to the line and returns
    // at once: they are then in transit. False when the write fails at once, and once a watched
    // call has lost its carrier.
    bool Write(QByteArrayView bytes);

    // A connected modem call: from now on the modem's "NO CARRIER" among the bytes received
    // means the call is lost, and every write fails (lastError() "No carrier"). Off again for
    // the hang-up, and with every open and close.
    void watchCarrier(bool on);
    bool carrierLost() const { return m_carrierLost; }
    static constexpr char NoCarrier[] = "No carrier";

    // The bytes of the last write still on the line, estimated from the clock: with b bits
    // per byte (data bits, a parity bit, the stop bits and the start bit) a byte takes
    // b * 1000 / baud ms. 0 when closed or nothing is pending.
    int BytesInTransit();
    // Nothing in transit and the last write has left the port.
    bool IsIdle();
    // Dispatches events until the last write is complete on the line: the line has taken
    // every byte, its driver holds none of them, and they have had their time on the line
    // (a pseudo-terminal or a USB adapter takes bytes long before they could have reached a
    // sign). Also ends when the port is no longer open.
    void WaitForIo();

    // Reads single bytes into `buffer` (replaced) until room - 1 bytes are stored, the end
    // byte is stored, a byte does not arrive within the read time-out, or the read fails. NUL
    // bytes before the first stored byte are skipped. With the end byte EOT a reply in the
    // bracket form also ends at "]$" and one in the hex form at "_04".
    // Returns the count stored; 0 when the read timed out before the end (what had arrived
    // is in `buffer`); -1 when the read failed (the port is not open or the line was lost).
    int ReadLine(QByteArray &buffer, int room, char endByte);
    // Like ReadLine without an end byte, with `ms` as the read time-out for this call: stops
    // at room - 1 bytes or at the first byte that does not arrive in time. Returns the count
    // stored (also after a time-out), -1 when the read failed.
    int ReadTimed(QByteArray &buffer, int room, int ms);

    platform::Clock &clock() const { return m_clock; }
    // The line settings as they stand (also while closed).
    int baudRate() const { return m_baudRate; }
    int dataBits() const { return m_dataBits; }
    int parity() const { return m_parity; }
    int stopBits() const { return m_stopBits; }
    bool ctsFlow() const { return m_ctsFlow; }
    int rtsControl() const { return m_rtsControl; }
    int readTimeout() const { return m_readTimeoutMs; }
    int bytesPending() const { return m_bytesPending; }
    // The bits a byte takes on the line: start bit, data bits, a parity bit unless none, and
    // two stop bits when set to two, else one.
    int bitsPerByte() const;
    // The time bytes take on the line at the port's settings, rounded up to whole
    // milliseconds; at least 1 for any bytes.
    qint64 lineTimeMs(qint64 bytes) const;
    // The S7 value last sent to the modem, in seconds.
    int carrierWait() const { return m_carrierWaitSecs; }
    void setCarrierWait(int seconds) { m_carrierWaitSecs = seconds; }
    // Why the last open, set-up or write failed.
    const QString &lastError() const { return m_lastError; }

private:
    enum class ByteRead { Got, TimedOut, Failed };
    ByteRead readByte(char &byte);
    // What the line received since the last look, watched for a lost carrier.
    QByteArray takeInput();
    void resetCarrierWatch();
    void putSettings();
    bool applySettings();
    bool ioComplete() const;

    platform::Clock &m_clock;
    std::unique_ptr<platform::SerialControl> m_control;
    QByteArray m_received;
    int m_bytesPending = 0;
    qint64 m_writeTimeMs = 0;
    int m_baudRate = 9600;
    int m_dataBits = 8;
    int m_parity = NoParity;
    int m_stopBits = OneStop;
    bool m_ctsFlow = false;
    int m_rtsControl = RtsEnable;
    int m_readTimeoutMs = DefaultReadTimeoutMs;
    int m_carrierWaitSecs = DefaultCarrierWaitSecs;
    QString m_lastError;
    bool m_watchCarrier = false;
    bool m_carrierLost = false;
    QByteArray m_carrierTail; // the last bytes looked at, for a result split between reads
};

} // namespace tallyhub
