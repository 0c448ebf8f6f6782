#pragma once

#include "platform/SerialSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace platform {

// The raw line under the serial control: a device opened at some settings, bytes in and out.
// The real one is the system's terminal interface (PosixSerialLine) or a QSerialPort
// (SerialPortLine) where there is none; tests put an in-memory line behind the control to
// try line formats that a pseudo-terminal cannot carry.
class SerialLine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens the device at these settings; false with errorString() when it cannot.
    virtual bool open(const QString &devicePath, const LineSettings &settings) = 0;
    // Changes the settings of an open line; false with errorString() when it cannot.
    virtual bool apply(const LineSettings &settings) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Queues bytes for sending; the number taken, or -1.
    virtual qint64 write(const QByteArray &bytes) = 0;
    // Every byte received and not yet taken.
    virtual QByteArray readAll() = 0;
    // Bytes written but not yet sent down the line.
    virtual qint64 bytesToWrite() const = 0;
    // Drops every byte received and not yet taken.
    virtual void discardInput() = 0;
    virtual bool setDataTerminalReady(bool on) = 0;
    // Keeps the device reserved for this program across closes (its lock file stays), or no
    // longer. A line without such a reservation ignores it.
    virtual void keepLock(bool keep) {}

    virtual QString errorString() const = 0;

signals:
    void readyRead();
    // The open line failed (the device went away); the line is closed when this is sent.
    void broken(const QString &reason);
};

// The real line of this system.
std::unique_ptr<SerialLine> MakeSystemSerialLine();

} // namespace platform
