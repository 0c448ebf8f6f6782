#pragma once

#include "diagnostics/configure/RegisterFieldRead.h"

#include <QByteArray>

#include <optional>

// The read-back of the Ethernet settings writes: the registers "Ui" (IP address, and the MAC
// address after "MAC=" in the same reply), "Us" (subnet mask) and "Ug" (gateway).
namespace diagnostics {

class ConfigureRun;

namespace ethernet {
inline const QByteArray IpAddressLabel = QByteArrayLiteral("Ui");
inline const QByteArray SubnetLabel = QByteArrayLiteral("Us");
inline const QByteArray GatewayLabel = QByteArrayLiteral("Ug");
inline constexpr qsizetype AddressLength = 15; // "010.011.011.254"
inline constexpr qsizetype MacLength = 17;     // "00-0A-FF-12-34-56"
} // namespace ethernet

// The 15 characters after the first "E" + `label` of a reply (fewer when it ends sooner);
// nothing when the reply does not hold it.
std::optional<QByteArray> EthernetAddressIn(const QByteArray &reply, const QByteArray &label);

// The 17 characters after the first "MAC=" of a reply (fewer when it ends sooner); empty
// when the reply holds none.
QByteArray MacAddressIn(const QByteArray &reply);

// The three reads, each with the lower-case label at `address`.
ReadBack ReadIpAndMac(ConfigureRun &run, const QByteArray &address, QByteArray &ip, QByteArray &mac);
ReadBack ReadSubnet(ConfigureRun &run, const QByteArray &address, QByteArray &subnet);
ReadBack ReadGateway(ConfigureRun &run, const QByteArray &address, QByteArray &gateway);

} // namespace diagnostics
