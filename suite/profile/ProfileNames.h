#pragma once

#include <QString>

// The sections and keys of the site manager's profile, Venuebook.ini, and of drivers.ini. The
// site manager, the communications manager and the site setup wizard all use these names, so
// they are spelt here once.
namespace suite::profile {

namespace Sections {
inline const QString Settings = QStringLiteral("Settings");
inline const QString JobNumber = QStringLiteral("Job Number");
inline const QString Translation = QStringLiteral("Translation");
inline const QString Warnings = QStringLiteral("Warnings");
inline const QString Groups = QStringLiteral("Groups");
inline const QString Devices = QStringLiteral("Devices");
inline const QString DefaultDevice = QStringLiteral("DefaultDevice");
} // namespace Sections

// The stems of the numbered lists of [Groups] and [Devices]: "Group1", "Device1", ...
namespace Stems {
inline const QString Group = QStringLiteral("Group");
inline const QString Device = QStringLiteral("Device");
} // namespace Stems

namespace Keys {
// [Settings]
inline const QString SaveSchedule = QStringLiteral("SaveSchedule");
inline const QString SaveScheduleCount = QStringLiteral("SaveScheduleCount");
inline const QString TextLabel = QStringLiteral("TextLabel");
inline const QString LockMessages = QStringLiteral("LockMessages");
inline const QString Compatibility = QStringLiteral("Compatibility");
inline const QString XSplit = QStringLiteral("xSplit");
inline const QString YSplit = QStringLiteral("ySplit");
inline const QString XName = QStringLiteral("xName");
inline const QString XStart = QStringLiteral("xStart");
inline const QString XStop = QStringLiteral("xStop");
inline const QString FrameWnd = QStringLiteral("FrameWnd");
inline const QString AckNack = QStringLiteral("ACKNACK");
inline const QString Timeout = QStringLiteral("Timeout");
// [Job Number]
inline const QString Job = QStringLiteral("Job");
// [Translation]; its other keys are character codes in decimal
inline const QString Use = QStringLiteral("Use");
// [Warnings]
inline const QString ImmediateDorvikII = QStringLiteral("ImmediateDorvikII");
inline const QString ImmediateLumbra95 = QStringLiteral("ImmediateLumbra95");
// [DefaultDevice]
inline const QString Default = QStringLiteral("Default");

// A device's own section
inline const QString Port = QStringLiteral("Port");
inline const QString BaudRate = QStringLiteral("Baud Rate");
inline const QString DataFormat = QStringLiteral("Data Format");
inline const QString Modem = QStringLiteral("Modem");
inline const QString DialPrefix = QStringLiteral("Dial Prefix");
inline const QString ModemInitString = QStringLiteral("Modem Init String");
inline const QString Wireless = QStringLiteral("Wireless");
inline const QString PagerHeader = QStringLiteral("Pager Header");
inline const QString PagerTrailer = QStringLiteral("Pager Trailer");
inline const QString PacketSize = QStringLiteral("PacketSize");
inline const QString PacketDelay = QStringLiteral("PacketDelay");
inline const QString CarrierPhoneNumber = QStringLiteral("Carrier Phone Number");
inline const QString Tcpip = QStringLiteral("TCPIP");
inline const QString IpPort = QStringLiteral("IPPort");
inline const QString IpAddress = QStringLiteral("IPAddress");
inline const QString PacketNulls = QStringLiteral("PacketNulls");
inline const QString UseTxDelay = QStringLiteral("UseTxDelay");
inline const QString UseRtsCts = QStringLiteral("UseRtsCts");
inline const QString FlowControl = QStringLiteral("FlowControl");
inline const QString Usb = QStringLiteral("USB");
} // namespace Keys

// The device name whose jobs go to the sign simulator; it has no section.
inline const QString SimulatorDevice = QStringLiteral("TarselSimulator");

} // namespace suite::profile
