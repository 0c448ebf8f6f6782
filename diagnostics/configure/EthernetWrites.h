#pragma once

#include <QByteArray>

// The Ethernet settings writes of the Ethernet tab: the IP address with its subnet mask and
// gateway, the MAC address, and the TCP or UDP port. Each reads its boxes once, checks them
// (an information box and the focus on the box; nothing sent), then for each sign writes,
// waits 5 s for the sign to take the setting and reads it back; the port is not read back.
// An unrecognizable answer leaves that sign unverified and goes on with the next one; a
// refused send or read, a value the sign reports otherwise, or a Stop ends the command.
namespace diagnostics {

class ConfigureRun;

// "Set IP for Ethernet Enabled Sign": txEther_IP, txEther_Subnet, txEther_Gateway (empty is
// 0.0.0.0). Signs are given their IP address one by one: All Addresses is refused.
void SetIP(ConfigureRun &run);

// "Set MAC for Ethernet Enabled Sign": txEther_MAC. All Addresses is refused.
void SetMAC(ConfigureRun &run);

// "Set Ethernet TCP Port" (udp false, txEtherPort_TCP) and "Set UDP Port (Newer Signs Only)"
// (udp true, txEtherPort_UDP): a port 1 to 65535. May go to all signs at once.
void SetPORT(ConfigureRun &run, bool udp);

// The writes, with the upper-case labels of the W5 series when `upper`; each appends its
// line once sent, and gives false (after the link's own line) when it could not be.
bool SendSetIpCommand(ConfigureRun &run, const QByteArray &address, const QByteArray &ip, const QByteArray &subnet,
                      const QByteArray &gateway, bool upper);
bool SendSetMacCommand(ConfigureRun &run, const QByteArray &address, const QByteArray &mac, bool upper);
bool SendSetPortCommand(ConfigureRun &run, const QByteArray &address, quint16 port, bool udp);

} // namespace diagnostics
