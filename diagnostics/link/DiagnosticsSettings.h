#pragma once

#include "platform/SettingsStore.h"

#include <QString>
#include <optional>

// The settings store of application "Diagnostics": its sections, keys, defaults and the
// conversions their readers apply to the stored text.
namespace diagnostics::settings {

inline const QString Application = QStringLiteral("Diagnostics");

namespace section {
inline const QString Communication = QStringLiteral("Communication");
inline const QString AppSettings = QStringLiteral("AppSettings");
inline const QString BroadcastMsgs = QStringLiteral("BroadcastMsgs");
} // namespace section

namespace key {
// Communication
inline const QString CommunicationMethod = QStringLiteral("CommunicationMethod");
inline const QString SerialComPort = QStringLiteral("SerialComPort");
inline const QString SerialBaudRate = QStringLiteral("SerialBaudRate");
inline const QString SerialDataFormat = QStringLiteral("SerialDataFormat");
inline const QString IPAddress = QStringLiteral("IPAddress");
inline const QString Port = QStringLiteral("Port");
inline const QString UseUDP = QStringLiteral("UseUDP");
inline const QString ModemComPort = QStringLiteral("ModemComPort");
inline const QString ModemBaudRate = QStringLiteral("ModemBaudRate");
inline const QString ModemDataFormat = QStringLiteral("ModemDataFormat");
inline const QString DialPrefix = QStringLiteral("DialPrefix");
inline const QString InitString = QStringLiteral("InitString");
inline const QString PhoneNumber = QStringLiteral("PhoneNumber");
inline const QString SaxComHandshaking = QStringLiteral("SaxComHandshaking");
// AppSettings
inline const QString DisableLogging = QStringLiteral("DisableLogging");
inline const QString AdrsList = QStringLiteral("AdrsList");
inline const QString NumberOfAdrs = QStringLiteral("NumberOfAdrs");
inline const QString SignTypeCode = QStringLiteral("SignTypeCode");
inline const QString SignModel = QStringLiteral("SignModel");
inline const QString LampTestSignType = QStringLiteral("LampTestSignType");
inline const QString LampTestColumns = QStringLiteral("LampTestColumns");
inline const QString LampTestRows = QStringLiteral("LampTestRows");
inline const QString LampTestColor = QStringLiteral("LampTestColor");
// The technician passcode of the serial-number write, kept only as a PBKDF2 hash (SHA-256)
// with its salt, both hexadecimal text; without them the delivered passcode applies.
inline const QString TechnicianPasscodeHash = QStringLiteral("TechnicianPasscodeHash");
inline const QString TechnicianPasscodeSalt = QStringLiteral("TechnicianPasscodeSalt");
// The 13 characters the sign takes between the serial-number label and a new serial number.
// No default: the serial-number write refuses to run until they are stored.
inline const QString SerialNumberGuardText = QStringLiteral("SerialNumberGuardText");
// BroadcastMsgs
inline const QString AllSignsMsg = QStringLiteral("AllSignsMsg");
inline const QString SelectAdrsMsg = QStringLiteral("SelectAdrsMsg");
inline const QString ContinuousMsg = QStringLiteral("ContinuousMsg");
inline const QString PacketInterval = QStringLiteral("PacketInterval");
inline const QString Packets = QStringLiteral("Packets");
} // namespace key

// What an absent (or empty) key stands for.
namespace fallback {
inline const QString SerialComPort = QStringLiteral("COM1");
inline const QString BaudRate = QStringLiteral("9600");
inline const QString DataFormat = QStringLiteral("N,8,1");
inline const QString AdrsList = QStringLiteral("01,");
inline const QString NumberOfAdrs = QStringLiteral("1");
inline const QString SignTypeCode = QStringLiteral("Z");
inline const QString LampTestColumns = QStringLiteral("120");
inline const QString LampTestRows = QStringLiteral("24");
inline const QString LampTestColor = QStringLiteral("1");
inline const QString AllSignsMsg = QStringLiteral("Connection Test");
inline const QString SelectAdrsMsg = QStringLiteral("Sign address is ");
inline const QString ContinuousMsg = QStringLiteral("Message %n for address %a");
inline const QString PacketInterval = QStringLiteral("2");
inline const QString Packets = QStringLiteral("1");
} // namespace fallback

// Reads a key of application "Diagnostics"; empty text when it was never written.
QString Read(platform::SettingsStore &store, const QString &section, const QString &key);
// Reads a key, giving `fallback` when it is absent or empty.
QString ReadOr(platform::SettingsStore &store, const QString &section, const QString &key, const QString &fallback);
void Write(platform::SettingsStore &store, const QString &section, const QString &key, const QString &value);
// Several keys of one section as one change.
void Write(platform::SettingsStore &store, const QString &section, const platform::SettingsStore::KeyValues &values);

// Keys of section Communication, which the connection dialogs read and write.
QString ReadCommunication(platform::SettingsStore &store, const QString &key);
void WriteCommunication(platform::SettingsStore &store, const QString &key, const QString &value);

// The decimal number a stored text begins with (leading blanks skipped; no number reads as 0,
// and so do "nan" and "inf"). Never NaN: a number beyond the range of a double reads as an
// infinity, which every reader takes for out of range.
double NumberOf(const QString &stored);

// "True" in any letter case, or a decimal number other than 0, is True; anything else
// (other words, "nan", "inf", hexadecimal) is False.
bool FlagOf(const QString &stored);
QString FlagText(bool flag);

// The link, as stored in CommunicationMethod ("1", "2", "3").
enum class Transport { Serial = 1, TcpIp = 2, Modem = 3 };
// Nothing for any other text, which the program reads like an absent key.
std::optional<Transport> TransportOf(const QString &stored);
QString TransportText(Transport transport);

// A stored serial data format in its current form: empty gives "N,8,1", the older forms
// "8,N,1" and "7,E,2" give "N,8,1" and "E,7,2", the three current forms stand; nothing
// for any other text (the reader then keeps the format it had).
std::optional<QString> DataFormatOf(const QString &stored);

// The handshaking mode of the serial control for each transport when none is stored;
// nothing for TCP/IP, which leaves the control's mode as it is.
std::optional<int> DefaultHandshaking(Transport transport);

// The handshaking mode from a non-empty SaxComHandshaking: its leading number from 0 to 4
// rounded (halves to even), mode 2 for a number outside that range.
int HandshakingOf(const QString &stored);

// UseUDP: UDP when the leading number is not 0.
bool UseUdpOf(const QString &stored);

} // namespace diagnostics::settings
