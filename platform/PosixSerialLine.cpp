#include "platform/PosixSerialLine.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

speed_t speedOf(qint32 baudRate)
{
    switch (baudRate) {
    case 50: return B50;
    case 75: return B75;
    case 110: return B110;
    case 134: return B134;
    case 150: return B150;
    case 200: return B200;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return B0;
    }
}

// The terminal settings of a line format and flow control, raw: no echo, no line editing,
// no translation of bytes, reads that return what has arrived.
bool settingsFor(const LineSettings &settings, termios &terminal, QString &error)
{
    const speed_t speed = speedOf(settings.baudRate);
    if (speed == B0) {
        error = QStringLiteral("The baud rate %1 is not supported.").arg(settings.baudRate);
        return false;
    }
    ::cfmakeraw(&terminal);
    terminal.c_cflag |= CLOCAL | CREAD;
    terminal.c_cc[VMIN] = 0;
    terminal.c_cc[VTIME] = 0;
    ::cfsetispeed(&terminal, speed);
    ::cfsetospeed(&terminal, speed);

    terminal.c_cflag &= ~tcflag_t(CSIZE);
    switch (settings.dataBits) {
    case QSerialPort::Data5: terminal.c_cflag |= CS5; break;
    case QSerialPort::Data6: terminal.c_cflag |= CS6; break;
    case QSerialPort::Data7: terminal.c_cflag |= CS7; break;
    default: terminal.c_cflag |= CS8; break;
    }

    terminal.c_cflag &= ~tcflag_t(PARENB | PARODD);
#ifdef CMSPAR
    terminal.c_cflag &= ~tcflag_t(CMSPAR);
#endif
    switch (settings.parity) {
    case QSerialPort::NoParity: break;
    case QSerialPort::EvenParity: terminal.c_cflag |= PARENB; break;
    case QSerialPort::OddParity: terminal.c_cflag |= PARENB | PARODD; break;
#ifdef CMSPAR
    case QSerialPort::SpaceParity: terminal.c_cflag |= PARENB | CMSPAR; break;
    case QSerialPort::MarkParity: terminal.c_cflag |= PARENB | CMSPAR | PARODD; break;
#endif
    default:
        error = QStringLiteral("The parity is not supported.");
        return false;
    }
    if (settings.parity != QSerialPort::NoParity)
        terminal.c_iflag |= INPCK;

    switch (settings.stopBits) {
    case QSerialPort::OneStop: terminal.c_cflag &= ~tcflag_t(CSTOPB); break;
    case QSerialPort::TwoStop: terminal.c_cflag |= CSTOPB; break;
    default:
        error = QStringLiteral("One and a half stop bits are not supported.");
        return false;
    }

    terminal.c_cflag &= ~tcflag_t(CRTSCTS);
    terminal.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
    if (settings.flowControl == QSerialPort::HardwareControl)
        terminal.c_cflag |= CRTSCTS;
    else if (settings.flowControl == QSerialPort::SoftwareControl)
        terminal.c_iflag |= IXON | IXOFF;
    return true;
}

bool hungUp(int descriptor)
{
    pollfd watched{descriptor, POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLHUP | POLLERR | POLLNVAL));
}

QString lockFolder()
{
    const QString candidates[] = {QStringLiteral("/var/lock"), QStringLiteral("/run/lock"), QDir::tempPath()};
    for (const QString &folder : candidates) {
        const QFileInfo info(folder);
        if (info.isDir() && info.isWritable())
            return folder;
    }
    return QString();
}

} // namespace

PosixSerialLine::PosixSerialLine(QObject *parent) : SerialLine(parent) {}

PosixSerialLine::~PosixSerialLine()
{
    closeDescriptor();
    dropLock();
}

QString PosixSerialLine::lockFilePath(const QString &devicePath)
{
    const QString folder = lockFolder();
    if (folder.isEmpty())
        return QString();
    QString name = QFileInfo(devicePath).absoluteFilePath();
    if (name.startsWith(QStringLiteral("/dev/")))
        name = name.mid(5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return folder + QStringLiteral("/LCK..") + name;
}

bool PosixSerialLine::takeLock(const QString &devicePath)
{
    if (m_lock && m_lockedDevice == devicePath)
        return true;
    dropLock();
    const QString path = lockFilePath(devicePath);
    if (path.isEmpty()) {
        m_error = QStringLiteral("No folder for the lock file of the device can be written to.");
        return false;
    }
    auto lock = std::make_unique<QLockFile>(path);
    if (!lock->tryLock()) {
        m_error = lock->error() == QLockFile::LockFailedError
                      ? QStringLiteral("The device is in use by another program.")
                      : QStringLiteral("The lock file of the device cannot be made (%1).").arg(path);
        return false;
    }
    m_lock = std::move(lock);
    m_lockedDevice = devicePath;
    return true;
}

void PosixSerialLine::dropLock()
{
    m_lock.reset();
    m_lockedDevice.clear();
}

void PosixSerialLine::keepLock(bool keep)
{
    m_keepLock = keep;
    if (!keep && !isOpen())
        dropLock();
}

bool PosixSerialLine::open(const QString &devicePath, const LineSettings &settings)
{
    m_error.clear();
    if (isOpen())
        close();
    if (!takeLock(devicePath))
        return false;
    const int descriptor = ::open(QFile::encodeName(devicePath).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        m_error = systemError(errno);
        dropLock(); // a device that does not open is not held for the run either
        return false;
    }
    m_descriptor = descriptor;
    m_devicePath = devicePath;
    termios old {};
    termios wanted {};
    if (::ioctl(descriptor, TIOCEXCL) != 0 || ::tcgetattr(descriptor, &old) != 0) {
        m_error = systemError(errno);
        close();
        return false;
    }
    wanted = old;
    if (!settingsFor(settings, wanted, m_error)) {
        close();
        return false;
    }
    // A device already at the settings wanted is left as it is.
    if (std::memcmp(&wanted, &old, sizeof old) != 0) {
        if (::tcsetattr(descriptor, TCSANOW, &wanted) != 0) {
            m_error = systemError(errno);
            close();
            return false;
        }
    }
    m_readNotifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &PosixSerialLine::readAvailable);
    return true;
}

bool PosixSerialLine::apply(const LineSettings &settings)
{
    if (!isOpen())
        return false;
    termios terminal {};
    if (::tcgetattr(m_descriptor, &terminal) != 0) {
        m_error = systemError(errno);
        return false;
    }
    QString error;
    if (!settingsFor(settings, terminal, error)) {
        m_error = error;
        return false;
    }
    if (::tcsetattr(m_descriptor, TCSANOW, &terminal) != 0) {
        m_error = systemError(errno);
        return false;
    }
    return true;
}

void PosixSerialLine::closeDescriptor()
{
    if (m_descriptor < 0)
        return;
    m_readNotifier.reset();
    m_writeNotifier.reset();
    ::ioctl(m_descriptor, TIOCNXCL);
    ::close(m_descriptor);
    m_descriptor = -1;
    m_input.clear();
    m_output.clear();
}

void PosixSerialLine::close()
{
    closeDescriptor();
    if (!m_keepLock)
        dropLock();
}

void PosixSerialLine::fail(const QString &reason)
{
    m_error = reason;
    close();
    emit broken(reason);
}

PosixSerialLine::Drained PosixSerialLine::drain(bool signalled)
{
    Drained drained;
    char buffer[4096];
    bool first = true;
    while (isOpen()) {
        const ssize_t got = ::read(m_descriptor, buffer, sizeof buffer);
        if (got > 0) {
            m_input.append(buffer, qsizetype(got));
            drained.arrived = true;
            first = false;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // A raw line returns nothing when nothing is there. Nothing on a line that said it had
        // something to read may be a hang-up, or bytes another read took first: the line's
        // own state tells.
        if (got == 0 && !(signalled && first && hungUp(m_descriptor)))
            break;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        drained.failure = got == 0 ? QStringLiteral("The device has hung up.") : systemError(errno);
        break;
    }
    return drained;
}

void PosixSerialLine::readAvailable()
{
    const Drained drained = drain(true);
    if (drained.arrived)
        emit readyRead();
    if (!drained.failure.isEmpty() && isOpen())
        fail(drained.failure);
}

void PosixSerialLine::writePending()
{
    while (!m_output.isEmpty()) {
        const ssize_t sent = ::write(m_descriptor, m_output.constData(), size_t(m_output.size()));
        if (sent > 0) {
            m_output.remove(0, qsizetype(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        fail(systemError(errno));
        return;
    }
    // Made when a write first has to wait: most lines never fill.
    if (!m_output.isEmpty() && !m_writeNotifier) {
        m_writeNotifier = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Write);
        connect(m_writeNotifier.get(), &QSocketNotifier::activated, this, &PosixSerialLine::writePending);
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_output.isEmpty());
}

qint64 PosixSerialLine::write(const QByteArray &bytes)
{
    if (!isOpen()) {
        m_error = QStringLiteral("The device is not open.");
        return -1;
    }
    m_output += bytes;
    writePending();
    return isOpen() ? bytes.size() : -1;
}

QByteArray PosixSerialLine::readAll()
{
    // Bytes that arrived since the last notification are taken too; a failure is left for
    // the notification to report.
    drain(false);
    return std::exchange(m_input, {});
}

qint64 PosixSerialLine::bytesToWrite() const
{
    if (!isOpen())
        return 0;
    // Bytes still in the driver's queue count too, as they have not left the machine yet.
    int queued = 0;
    if (::ioctl(m_descriptor, TIOCOUTQ, &queued) != 0 || queued < 0)
        queued = 0;
    return m_output.size() + queued;
}

void PosixSerialLine::discardInput()
{
    if (!isOpen())
        return;
    ::tcflush(m_descriptor, TCIFLUSH);
    drain(false);
    m_input.clear();
}

bool PosixSerialLine::setDataTerminalReady(bool on)
{
    if (!isOpen())
        return false;
    const int bits = TIOCM_DTR;
    return ::ioctl(m_descriptor, on ? TIOCMBIS : TIOCMBIC, &bits) == 0;
}

} // namespace platform

#include "moc_PosixSerialLine.cpp"
