#pragma once

// The control bytes of the sign packet frame, by their raw values.
namespace protocol {

inline constexpr char NUL = '\x00'; // preamble byte before SOH
inline constexpr char SOH = '\x01'; // starts the address field
inline constexpr char STX = '\x02'; // starts a command
inline constexpr char ETX = '\x03'; // ends a command that is followed by its checksum
inline constexpr char EOT = '\x04'; // ends the packet
inline constexpr char ACK = '\x06'; // a sign's positive answer
inline constexpr char NAK = '\x15'; // a sign's negative answer

} // namespace protocol
