#include "tallyhub/transport/UsbLink.h"

#include "platform/Clock.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tallyhub {

namespace {

// How often a read that found nothing looks again.
constexpr qint64 readPollMs = 1;

int openDevice(const QString &path, int extraFlags)
{
    if (path.isEmpty())
        return -1;
    int descriptor = -1;
    do {
        descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC | extraFlags);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

void closeDevice(int &descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

} // namespace

UsbLink::UsbLink(platform::Clock &clock) : m_clock(clock) {}

UsbLink::~UsbLink()
{
    Close();
}

bool UsbLink::Open()
{
    return Open(PortDevices::usbDevicePaths());
}

bool UsbLink::Open(const PortDevices::UsbDevicePaths &paths)
{
    Close();
    m_control = openDevice(paths.control, 0);
    // Without blocking, so that a read can give up when nothing comes.
    m_readPipe = m_control < 0 ? -1 : openDevice(paths.readPipe, O_NONBLOCK);
    m_writePipe = m_readPipe < 0 ? -1 : openDevice(paths.writePipe, 0);
    if (m_writePipe < 0) {
        Close();
        return false;
    }
    m_readTimeoutMs = OpenedReadTimeoutMs;
    return true;
}

void UsbLink::Close()
{
    closeDevice(m_writePipe);
    closeDevice(m_readPipe);
    closeDevice(m_control);
}

QByteArray UsbLink::ReadBlock(qsizetype count)
{
    if (!isOpen() || count <= 0)
        return {};
    QByteArray block(count, Qt::Uninitialized);
    const qint64 start = m_clock.elapsedMs();
    for (;;) {
        const ssize_t got = ::read(m_readPipe, block.data(), size_t(count));
        if (got > 0) {
            block.truncate(got);
            return block;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return {};
        const qint64 waited = m_clock.elapsedMs() - start;
        if (waited >= m_readTimeoutMs)
            return {};
        m_clock.sleep(std::min<qint64>(readPollMs, m_readTimeoutMs - waited));
    }
}

bool UsbLink::WriteByte(char byte)
{
    if (m_writePipe < 0)
        return false;
    ssize_t written = 0;
    do {
        written = ::write(m_writePipe, &byte, 1);
    } while (written < 0 && errno == EINTR);
    return written == 1;
}

bool UsbLink::ReadByteRetry(char &byte, int retries)
{
    for (int attempt = 0;; ++attempt) {
        const QByteArray got = ReadBlock(1);
        if (!got.isEmpty()) {
            byte = got.front();
            return true;
        }
        if (attempt >= retries || !isOpen())
            return false;
        m_clock.sleep(RetryPauseMs);
    }
}

void UsbLink::WakeUp()
{
    for (int sent = 0; sent < WakeUpNuls; ++sent)
        WriteByte('\0');
}

qsizetype UsbLink::WriteText(QByteArrayView text)
{
    m_readTimeoutMs = WriteReadTimeoutMs;
    qsizetype written = 0;
    for (const char byte : text) {
        if (!WriteByte(byte))
            break;
        ++written;
        if (written % BytesPerPause == 0)
            m_clock.sleep(WritePauseMs);
    }
    return written;
}

int UsbLink::ReadReply(QByteArray &buffer, int room)
{
    buffer.clear();
    m_readTimeoutMs = ReplyReadTimeoutMs;
    const qsizetype capacity = room > 1 ? room - 1 : 0;
    if (capacity == 0)
        return 0;
    char byte = 0;
    bool got = false;
    for (int attempt = 0; attempt < FirstByteAttempts && !got && isOpen(); ++attempt) {
        if (attempt > 0)
            m_clock.sleep(RetryPauseMs);
        got = ReadByteRetry(byte, FirstByteRetries);
    }
    while (got) {
        buffer.append(byte);
        if (buffer.size() >= capacity)
            break;
        got = ReadByteRetry(byte, NextByteRetries);
    }
    return int(buffer.size());
}

} // namespace tallyhub
