#pragma once

#include "tallyhub/transport/PortDevices.h"

#include <QByteArray>
#include <QByteArrayView>

namespace platform {
class Clock;
}

namespace tallyhub {

// The USB bulk device: a control device, a pipe the sign's replies come in by and a pipe
// written to, opened as the files that [Ports] of WIN.INI names (PortDevices). Bytes go out
// one write each; reads wait at most the read time-out.
//
// Its waits block without serving events, as the device's own calls did; their time comes
// from the clock.
class UsbLink {
public:
    static constexpr int OpenedReadTimeoutMs = 1000;
    static constexpr int WakeUpNuls = 10;
    // WriteText pauses after every BytesPerPause bytes, so the device keeps up.
    static constexpr int BytesPerPause = 100;
    static constexpr qint64 WritePauseMs = 100;
    static constexpr int WriteReadTimeoutMs = 10;
    static constexpr int ReplyReadTimeoutMs = 100;
    static constexpr qint64 RetryPauseMs = 10;
    static constexpr int FirstByteAttempts = 10;
    static constexpr int FirstByteRetries = 3;
    static constexpr int NextByteRetries = 10;

    // The clock must outlive the link.
    explicit UsbLink(platform::Clock &clock);
    ~UsbLink();
    UsbLink(const UsbLink &) = delete;
    UsbLink &operator=(const UsbLink &) = delete;

    // Opens the devices WIN.INI names, or the ones given; all three existing. When one
    // cannot be opened, none stays open and the result is false. The read time-out becomes
    // 1000 ms.
    bool Open();
    bool Open(const PortDevices::UsbDevicePaths &paths);
    void Close();
    bool isOpen() const { return m_readPipe >= 0; }

    void SetReadTimeout(int ms) { m_readTimeoutMs = ms; }
    int readTimeout() const { return m_readTimeoutMs; }

    // Up to `count` bytes from the read pipe, waiting at most the read time-out for the
    // first of them; empty after a time-out or when the read fails.
    QByteArray ReadBlock(qsizetype count);
    bool WriteByte(char byte);
    // One byte into `byte`; when none came, up to `retries` more tries with 10 ms pauses.
    bool ReadByteRetry(char &byte, int retries);

    // Ten NULs, one write each.
    void WakeUp();
    // Every byte of the chunk, NULs included, one write each, pausing 100 ms after every
    // 100 bytes; the read time-out becomes 10 ms. Returns the count written (less than the
    // chunk when a write failed).
    qsizetype WriteText(QByteArrayView text);
    // A reply into `buffer` (replaced), at most room - 1 bytes: the read time-out becomes
    // 100 ms; the first byte gets ten tries of ReadByteRetry(3) with 10 ms pauses, every
    // further byte ReadByteRetry(10); the reply ends at the first byte that does not come.
    // Returns the count stored (0 when nothing came).
    int ReadReply(QByteArray &buffer, int room);

private:
    platform::Clock &m_clock;
    int m_control = -1;
    int m_readPipe = -1;
    int m_writePipe = -1;
    int m_readTimeoutMs = OpenedReadTimeoutMs;
};

} // namespace tallyhub
