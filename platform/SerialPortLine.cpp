#include "platform/SerialPortLine.h"

#include <sys/ioctl.h>

namespace platform {

SerialPortLine::SerialPortLine(QObject *parent) : SerialLine(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerialLine::readyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialPortLine::onError);
}

bool SerialPortLine::open(const QString &devicePath, const LineSettings &settings)
{
    m_error.clear();
    m_port.setPortName(devicePath);
    m_port.setBaudRate(settings.baudRate);
    m_port.setParity(settings.parity);
    m_port.setDataBits(settings.dataBits);
    m_port.setStopBits(settings.stopBits);
    m_port.setFlowControl(settings.flowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_error = m_port.errorString();
        return false;
    }
    return true;
}

bool SerialPortLine::apply(const LineSettings &settings)
{
    const bool applied = m_port.setBaudRate(settings.baudRate) && m_port.setParity(settings.parity)
                         && m_port.setDataBits(settings.dataBits) && m_port.setStopBits(settings.stopBits)
                         && m_port.setFlowControl(settings.flowControl);
    if (!applied)
        m_error = m_port.errorString();
    return applied;
}

void SerialPortLine::close()
{
    if (m_port.isOpen())
        m_port.close();
}

bool SerialPortLine::isOpen() const
{
    return m_port.isOpen();
}

qint64 SerialPortLine::write(const QByteArray &bytes)
{
    const qint64 taken = m_port.write(bytes);
    if (taken < 0)
        m_error = m_port.errorString();
    return taken;
}

QByteArray SerialPortLine::readAll()
{
    return m_port.readAll();
}

qint64 SerialPortLine::bytesToWrite() const
{
    if (!m_port.isOpen())
        return 0;
    // Bytes still in the driver's queue count too, as they have not left the machine yet.
    int queued = 0;
    if (::ioctl(int(m_port.handle()), TIOCOUTQ, &queued) != 0 || queued < 0)
        queued = 0;
    return m_port.bytesToWrite() + queued;
}

void SerialPortLine::discardInput()
{
    if (!m_port.isOpen())
        return;
    m_port.clear(QSerialPort::Input);
    m_port.readAll();
}

bool SerialPortLine::setDataTerminalReady(bool on)
{
    return m_port.isOpen() && m_port.setDataTerminalReady(on);
}

QString SerialPortLine::errorString() const
{
    return m_error;
}

void SerialPortLine::onError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ResourceError || !m_port.isOpen())
        return;
    m_error = m_port.errorString();
    m_port.close();
    emit broken(m_error);
}

} // namespace platform

#include "moc_SerialPortLine.cpp"
