#pragma once

#include "diagnostics/read/ReadRow.h"

#include <QByteArray>

// The Ethernet reads of the Wexmoor/Kelvane tab: the network settings (IP address with the
// MAC address, subnet mask, gateway) and the TCP or UDP port, each sign's values shown as it
// sends them. Single-try reads: All Addresses is one pass at "00", and the first address
// that fails ends the read.
namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

const ReadRow &EthernetSettingsRow();   // "FUi", "FUs", "FUg"
const ReadRow &EthernetSettingsW5Row(); // "FUI", "FUS", "FUG": the labels of the W5 series
const ReadRow &EthernetTcpPortRow();    // "FUp"
const ReadRow &EthernetUdpPortRow();    // "FUu"

// The address register's label: "Ui" ("UI" with the W5 labels), and so on; a port's "Up" or "Uu".
QByteArray EthernetAddressLabel(bool w5Labels);
QByteArray EthernetSubnetLabel(bool w5Labels);
QByteArray EthernetGatewayLabel(bool w5Labels);
QByteArray EthernetPortLabel(bool udp);

// The 15 characters after the first `prefix` (fewer when the reply ends sooner), as they
// stand. Raises error 5 when the reply does not hold the prefix.
QByteArray EthernetAddressOf(const QByteArray &reply, const QByteArray &prefix);
// The 17 characters after the first "MAC=" (fewer when the reply ends sooner); empty without it.
QByteArray MacAddressOf(const QByteArray &reply);
// The 4 characters after the first `prefix` as an unsigned hexadecimal number (leading blanks
// skipped, up to the first character that is not a digit; none: 0). Raises error 5 without the prefix.
quint16 EthernetPortOf(const QByteArray &reply, const QByteArray &prefix);

// The single reads: true with the value(s); false after the line that says why (the send
// failed, or the reply lacks its prefix) has been appended to `results`.
bool ReadEthernetAddress(DiagnosticsContext &context, const QByteArray &address, QByteArray &ipAddress,
                         QByteArray &macAddress, bool w5Labels, ResultsBox &results);
bool ReadEthernetSubnet(DiagnosticsContext &context, const QByteArray &address, QByteArray &subnetMask,
                        bool w5Labels, ResultsBox &results);
bool ReadEthernetGateway(DiagnosticsContext &context, const QByteArray &address, QByteArray &gateway,
                         bool w5Labels, ResultsBox &results);
bool ReadEthernetPort(DiagnosticsContext &context, const QByteArray &address, quint16 &port, bool udp,
                      ResultsBox &results);

} // namespace diagnostics
