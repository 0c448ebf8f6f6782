#pragma once

#include <QByteArray>

// The two packets of a broadcast message to one address: a memory configuration that gives
// the sign one unlocked text file "A" of 256 bytes, then text file "A" with the message.
// Both open with BuildPacketHeader (the type code is gSignTypeCode) and end with EOT directly
// after the data, with no checksum.
namespace diagnostics::broadcast {

// The one memory configuration entry: file "A", a text file, unlocked, 0100 (256) bytes,
// shown from start-time code FF (always) to stop-time code 00.
inline constexpr char FileEntry[] = "AAU0100FF00";

// Header, "E$", the entry, EOT.
QByteArray MemoryConfigurationPacket(const QByteArray &typeCode, const QByteArray &address);

// Header, "AA", ESC, "0" (fill), "b" (hold), the text, EOT.
QByteArray TextPacket(const QByteArray &typeCode, const QByteArray &address, const QByteArray &text);

// The message a selected address gets: the message, a blank, the address.
QByteArray SelectedAddressText(const QByteArray &message, const QByteArray &address);

// The message of a continuous transmission for pass `pass` and one address: its first "%n"
// (any case) replaced by the pass number in decimal and its first "%a" by the address.
// A marker the message lacks is simply not replaced; a second one goes out unchanged.
QByteArray ContinuousText(const QByteArray &message, qint16 pass, const QByteArray &address);

// Whether a message names both places (either case), as a continuous transmission needs.
bool HasContinuousMarkers(const QByteArray &message);

} // namespace diagnostics::broadcast
