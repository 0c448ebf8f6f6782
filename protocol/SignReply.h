#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace protocol {

// Where a sign's answer to a read stands in the bytes received: "E" + label + data, closed by
// ETX, four checksum characters and EOT, or (relayed replies) by EOT right after the data.
// Whatever precedes "E" is not interpreted and the checksum is not checked.
struct SignReply {
    bool found = false;       // "E" + label stands in the bytes
    bool complete = false;    // and an EOT follows it
    bool checksummed = false; // the data was closed by ETX rather than directly by EOT
    qsizetype position = -1;  // 0-based index of the "E"
    QByteArray data;          // after the label, up to the first ETX or EOT (or the end)

    // Whole, and carrying at least `length` data bytes.
    bool carries(qsizetype length) const { return complete && data.size() >= length; }
};

// The first "E" + `label` in `received` and what follows it.
SignReply findSignReply(QByteArrayView received, QByteArrayView label);

// The one data byte of the reply to the error status read ("E*" + byte).
class ErrorStatusByte {
public:
    enum Bit : quint8 {
        ParityError = 0x01,
        FramingError = 0x02, // wrong baud rate
        SerialTimeout = 0x04,
        ReceiveBufferOverflow = 0x08,
        ChecksumError = 0x10,
        IllegalCommand = 0x20, // illegal command code, file label or special function read/write
        Marker = 0x40,
    };
    static constexpr quint8 ErrorBits = 0x3F;

    constexpr explicit ErrorStatusByte(quint8 value) : m_value(value) {}

    // The status byte of a reply, when "E*" and at least one data byte stand in it.
    static std::optional<ErrorStatusByte> fromReply(QByteArrayView received);

    constexpr quint8 value() const { return m_value; }
    constexpr bool has(Bit bit) const { return (m_value & bit) != 0; }
    constexpr quint8 errors() const { return m_value & ErrorBits; }
    // The marker bit with none of the error bits.
    constexpr bool reportsNoError() const { return has(Marker) && errors() == 0; }

private:
    quint8 m_value;
};

} // namespace protocol
