#pragma once

#include <QSerialPort>
#include <QString>
#include <optional>

namespace platform {

// What a serial line is asked to run at: the line format of a settings text ("9600,N,8,1")
// and the flow control of a handshaking mode.
struct LineSettings {
    qint32 baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;

    // Same baud rate, parity, data bits and stop bits (flow control aside).
    bool sameFormat(const LineSettings &other) const
    {
        return baudRate == other.baudRate && parity == other.parity && dataBits == other.dataBits
            && stopBits == other.stopBits;
    }
    friend bool operator==(const LineSettings &, const LineSettings &) = default;
};

// Reads a settings text: baud rate, parity letter (N none, E even, O odd, M mark, S space,
// either case), data bits (5 to 8) and stop bits (1, 1.5 or 2), separated by commas; blanks
// around a field are allowed. Nothing, with the reason in `reason`, for any other text.
// The flow control of the result is none.
std::optional<LineSettings> parseSettingsText(QStringView text, QString *reason = nullptr);

// The settings text of a line format ("9600,N,8,1").
QString settingsText(const LineSettings &settings);

} // namespace platform
