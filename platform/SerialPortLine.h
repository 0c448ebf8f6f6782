#pragma once

#include "platform/SerialLine.h"

#include <QSerialPort>

namespace platform {

// A serial line over QSerialPort: a serial device, a USB adapter or a pseudo-terminal.
class SerialPortLine final : public SerialLine {
    Q_OBJECT
public:
    explicit SerialPortLine(QObject *parent = nullptr);

    bool open(const QString &devicePath, const LineSettings &settings) override;
    bool apply(const LineSettings &settings) override;
    void close() override;
    bool isOpen() const override;
    qint64 write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    qint64 bytesToWrite() const override;
    void discardInput() override;
    bool setDataTerminalReady(bool on) override;
    QString errorString() const override;

private:
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    QString m_error;
};

} // namespace platform
