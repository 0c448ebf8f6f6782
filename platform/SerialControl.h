#pragma once

#include "platform/Clock.h"
#include "platform/SerialLine.h"
#include "platform/PortLookup.h"
#include "platform/SerialPortNames.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// The serial and modem control of the programs: a port opened by name with a settings text,
// bytes written and read, and, when a dial text is set, a modem line dialled on opening and
// hung up on closing. Every wait (the dial, the hang-up) runs a local event loop, so the
// window stays alive, and takes its time from the clock.
//
// Numbered errors raised (platform::RunTimeError):
//   380  invalid settings text or handshaking mode (the old value stays);
//   8002 opening a port whose name is neither COM1..COM9 nor a modem name nor an existing device;
//   8005 opening a port that is open, or changing the port name while it is open;
//   8012 writing to a port that is not open (or still dialling);
//   8015 new settings that the open line refuses.
// A port that exists but cannot be opened raises nothing: the open flag stays false and
// lastError() says why.
class SerialControl : public QObject {
    Q_OBJECT
public:
    // Handshaking modes and the flow control each runs:
    //   0 none;
    //   1 XON/XOFF: software flow control;
    //   2 RTS/CTS: hardware flow control;
    //   3 RTS/CTS and XON/XOFF: QSerialPort runs only one kind, so RTS/CTS, which, unlike
    //     XON/XOFF, leaves the bytes 0x11 and 0x13 of a binary packet alone;
    //   4 DTR/DSR: the line has no DTR/DSR flow control, so none (DTR stays raised while open).
    enum Handshaking : int { NoHandshaking = 0, XonXoff = 1, RtsCts = 2, RtsCtsXonXoff = 3, DtrDsr = 4 };

    static constexpr qint64 defaultDialTimeoutMs = 60000;
    // The most bytes received and not yet read that the control keeps; what arrives while it
    // holds that many is lost, as on a line whose receive buffer is full.
    static constexpr qsizetype inputLimit = 4 * 1024 * 1024;
    // The longest line of modem text looked at while dialling or hanging up; a longer one is
    // no answer and is dropped as it comes.
    static constexpr qsizetype modemLineLimit = 4096;

    // The clock must outlive the control; without one the control keeps a system clock.
    explicit SerialControl(Clock *clock = nullptr, QObject *parent = nullptr);
    SerialControl(std::unique_ptr<SerialLine> line, Clock *clock = nullptr, QObject *parent = nullptr);
    ~SerialControl() override;

    // Puts another raw line under the control (an open port is closed first, without a hang-up).
    void setLine(std::unique_ptr<SerialLine> line);
    SerialLine *line() const { return m_line.get(); }

    // Keeps the device of the port reserved for this program between opens (its lock file
    // stays while the port is closed), so that the many short opens of one run cost less.
    void keepDeviceLocked(bool keep) { m_line->keepLock(keep); }

    // "COM1".."COM9", a modem name of [Modems] or a device path (platform/SerialPortNames.h).
    // Default "COM1".
    void setPortName(const QString &name);
    const QString &portName() const { return m_portName; }

    // "9600,N,8,1": baud rate, parity, data bits, stop bits. Default "9600,N,8,1". Applied at
    // once to an open port.
    void setSettings(const QString &text);
    const QString &settings() const { return m_settingsText; }

    // 0..4 (see Handshaking). Default 0. Applied at once to an open port.
    void setHandshaking(int mode);
    int handshaking() const { return m_handshaking; }

    // The dial text: empty for a direct line. Otherwise opening dials it: a text that begins
    // with "AT" goes to the modem as it stands (the initialisation text carries the dial
    // command, as in "ATDT" + "9," + "5551234"), any other is dialled as "ATDT" + text; the
    // command ends with CR. Opening returns once the modem answers CONNECT (the port is then
    // open) or BUSY, NO CARRIER, NO DIALTONE, NO DIAL TONE, NO ANSWER, ERROR or OK (the port is
    // closed and lastError() is the modem's answer), or when the dial time-out has passed.
    void setDial(const QString &text) { m_dial = text; }
    const QString &dial() const { return m_dial; }
    // A modem command line sent before the dial command ("AT" is put in front when it lacks
    // it), which the modem must answer with OK; ERROR or silence fails the dial. Empty: none.
    void setDialInit(const QString &text) { m_dialInit = text; }
    const QString &dialInit() const { return m_dialInit; }
    void setDialTimeoutMs(qint64 ms) { m_dialTimeoutMs = ms; }
    qint64 dialTimeoutMs() const { return m_dialTimeoutMs; }

    // The two numeric options the programs set to 0. The dial option is only kept; setting the
    // open option to 0 drops every byte received and not yet read, so that the next reads
    // return only what arrives from then on.
    void setDialOption(int value) { m_dialOption = value; }
    int dialOption() const { return m_dialOption; }
    void setOpenOption(int value);
    int openOption() const { return m_openOption; }

    // The open flag. Setting it true opens the port (and dials); setting it false closes the
    // port, and for a dialled line first hangs up ("+++" after a second's silence, "ATH0",
    // then DTR dropped). Setting it false while a dial is waiting cancels the dial.
    // Reads true from the moment the port opens, while dialling and hanging up included.
    void setPortOpen(bool open);
    bool portOpen() const { return m_state != State::Closed; }
    // The line was dialled and the call is up.
    bool isDialled() const { return m_state == State::Open && m_dialled; }

    // Sends bytes (raises 8012 when the port is not open or still dialling).
    void output(const QByteArray &bytes);
    // Every byte received since the last read (at most inputLimit), taken away; empty when the
    // port is closed.
    QByteArray input();
    // Bytes received that input() has not yet handed out; 0 when the port is closed.
    qint64 inputCount() const { return m_state == State::Closed ? 0 : m_input.size(); }
    // Bytes written but not yet sent; 0 when the port is closed.
    qint64 outputCount() const;

    // Why the last open or dial failed, or how the line was lost; empty after a good open.
    const QString &lastError() const { return m_lastError; }

    // The ports of the machine with their kinds (1 serial port, 2 modem device). portCount()
    // takes a fresh list, which portItem() (1-based) then reads; portKind() gives 0 for a name
    // not in the list.
    QList<SerialPortNames::Port> ports() const { return SerialPortNames::available(); }
    int portCount();
    QString portItem(int index);
    int portKind(const QString &name) const { return SerialPortNames::kindOf(name); }

signals:
    // Bytes have arrived on the open line.
    void received();
    // The open line was lost without being closed (the device went away); lastError() says why.
    void lineLost();

private:
    enum class State { Closed, Dialling, Open, HangingUp };

    LineSettings lineSettings() const;
    void attachLine();
    void openPort();
    void closePort();
    void dialOut();
    bool sendDialInit();
    void hangUp();
    void failDial(const QString &reason);
    std::optional<QByteArray> takeDialAnswer();
    bool modemSaidOk();
    void takeLineInput();
    void keepInput(const QByteArray &bytes);
    void addModemText(const QByteArray &bytes);
    void boundModemText();
    bool waitFor(qint64 timeoutMs, const std::function<bool()> &done);
    void onLineBroken(const QString &reason);

    std::unique_ptr<Clock> m_ownClock;
    Clock *m_clock;
    std::unique_ptr<SerialLine> m_line;

    QString m_portName = QStringLiteral("COM1");
    PortLookup m_portLookup;
    QString m_settingsText = QStringLiteral("9600,N,8,1");
    LineSettings m_settings;
    int m_handshaking = NoHandshaking;
    QString m_dial;
    QString m_dialInit;
    qint64 m_dialTimeoutMs = defaultDialTimeoutMs;
    int m_dialOption = 0;
    int m_openOption = 0;

    State m_state = State::Closed;
    bool m_dialled = false;
    QByteArray m_input;
    QByteArray m_modemText;
    bool m_droppingModemLine = false; // the rest of an overlong line of modem text is dropped
    bool m_skipLineFeed = false;
    QString m_lastError;
    QList<SerialPortNames::Port> m_portList;
};

} // namespace platform
