#include "diagnostics/configure/EthernetWrites.h"

#include "diagnostics/configure/AddressPasses.h"
#include "diagnostics/configure/ConfigureLink.h"
#include "diagnostics/configure/ConfigureRun.h"
#include "diagnostics/configure/ConfigureStatus.h"
#include "diagnostics/configure/EthernetAddressText.h"
#include "diagnostics/configure/EthernetReadBack.h"
#include "diagnostics/configure/TransportTries.h"
#include "diagnostics/link/FunctionsText.h"

namespace diagnostics {

namespace {

// The register "Ui" given this fixed address takes a MAC address instead.
const QByteArray MacWriteAddress = QByteArrayLiteral("255.255.255.255;");

const QByteArray TcpPortLabel = QByteArrayLiteral("Up");
const QByteArray UdpPortLabel = QByteArrayLiteral("Uu");

// The W5 series takes the address registers under their upper-case labels.
QByteArray writeLabel(const QByteArray &label, bool upper)
{
    return upper ? label.toUpper() : label;
}

QString textOf(ConfigureRun &run, const char *box)
{
    return run.controls.text(ControlName(box)).trimmed();
}

bool usesW5Labels(ConfigureRun &run)
{
    return run.controls.isChecked(ControlName("chkEthernetW5"));
}

// The address as the sign takes it; nothing after the refusal when it is not one.
std::optional<QByteArray> dottedAddress(ConfigureRun &run, const QString &text, const char *box, const char *message)
{
    if (!IsValidIpAddress(text)) {
        run.refuse(QString::fromLatin1(message), ControlName(box));
        return std::nullopt;
    }
    return PadIpAddress(text);
}

// A dotted address read back as the closing line shows it: without its leading zeros.
QByteArray shown(const QByteArray &dotted)
{
    return NormaliseIpAddress(QString::fromLatin1(dotted)).toLatin1();
}

// The read-back asks with the lower-case labels, also after a W5 write. A W5 sign's answer
// to those may not carry what its upper-case registers were given, so after a W5 write a
// mismatch need not mean that the write failed: the technician should look again with the
// read tab's W5 read before writing the sign once more.
bool verifyIp(ConfigureRun &run, const QByteArray &address, const QByteArray &ip, const QByteArray &subnet,
              const QByteArray &gateway)
{
    QByteArray ipRead, macRead, subnetRead, gatewayRead;
    if (const std::optional<bool> end =
            PassEndAfterReadBack(run, ReadIpAndMac(run, address, ipRead, macRead), "IP", ipRead, ip))
        return *end;
    PauseBetweenReads(run);
    if (const std::optional<bool> end =
            PassEndAfterReadBack(run, ReadSubnet(run, address, subnetRead), "SUBNET", subnetRead, subnet))
        return *end;
    PauseBetweenReads(run);
    if (const std::optional<bool> end =
            PassEndAfterReadBack(run, ReadGateway(run, address, gatewayRead), "GATEWAY", gatewayRead, gateway))
        return *end;
    PauseBetweenReads(run);
    AppendClosingLine(run, "Address " + address + " IP Verified " + shown(ipRead) + ", " + shown(subnetRead) + ", "
                               + shown(gatewayRead) + ", " + macRead);
    return true;
}

bool verifyMac(ConfigureRun &run, const QByteArray &address, const QByteArray &mac)
{
    QByteArray ipRead, macRead;
    if (const std::optional<bool> end =
            PassEndAfterReadBack(run, ReadIpAndMac(run, address, ipRead, macRead), "MAC", macRead, mac))
        return *end;
    PauseBetweenReads(run);
    AppendClosingLine(run, "Address " + address + " MAC Verified " + macRead);
    return true;
}

} // namespace

bool SendSetIpCommand(ConfigureRun &run, const QByteArray &address, const QByteArray &ip, const QByteArray &subnet,
                      const QByteArray &gateway, bool upper)
{
    const QByteArray data = ip + writeLabel(ethernet::SubnetLabel, upper) + subnet
                            + writeLabel(ethernet::GatewayLabel, upper) + gateway;
    if (!SendOnTransport(run, ConfigureFrame(run, address, 'E', writeLabel(ethernet::IpAddressLabel, upper), data)))
        return false;
    AppendStatusLine(run.status(),
                     "Address " + address + " setting IP: " + ip + ", SUB: " + subnet + ", GATEWAY: " + gateway);
    return true;
}

bool SendSetMacCommand(ConfigureRun &run, const QByteArray &address, const QByteArray &mac, bool upper)
{
    if (!SendOnTransport(run, ConfigureFrame(run, address, 'E', writeLabel(ethernet::IpAddressLabel, upper),
                                             MacWriteAddress + mac)))
        return false;
    AppendStatusLine(run.status(), "Address " + address + " setting MAC: " + mac);
    return true;
}

bool SendSetPortCommand(ConfigureRun &run, const QByteArray &address, quint16 port, bool udp)
{
    if (!SendOnTransport(run, ConfigureFrame(run, address, 'E', udp ? UdpPortLabel : TcpPortLabel,
                                             HexPad(qint16(port), 4, '0'))))
        return false;
    AppendStatusLine(run.status(),
                     "Address " + address + " setting " + (udp ? "UDP" : "TCP") + " port: " + QByteArray::number(port));
    return true;
}

void SetIP(ConfigureRun &run)
{
    GuardedPasses(run, QStringLiteral("SetIP"), [&run] {
        const QString ipText = textOf(run, "txEther_IP");
        const QString subnetText = textOf(run, "txEther_Subnet");
        QString gatewayText = textOf(run, "txEther_Gateway");
        const bool upper = usesW5Labels(run);
        if (gatewayText.isEmpty())
            gatewayText = QStringLiteral("0.0.0.0");

        if (RefusedForAllAddresses(run, QStringLiteral("an IP address")))
            return;
        const std::optional<QByteArray> ip =
            dottedAddress(run, ipText, "txEther_IP", "Please put in a valid IP, using the format X.X.X.X");
        if (!ip)
            return;
        const std::optional<QByteArray> subnet =
            dottedAddress(run, subnetText, "txEther_Subnet", "Please put in a valid SUBNET, using the format X.X.X.X");
        if (!subnet)
            return;
        const std::optional<QByteArray> gateway =
            dottedAddress(run, gatewayText, "txEther_Gateway",
                          "Please put in a valid GATEWAY, using the format X.X.X.X or leave it blank");
        if (!gateway)
            return;

        RunAddressPasses(run, "Set IP Command Canceled", [&](const QByteArray &address) {
            if (!SendSetIpCommand(run, address, *ip, *subnet, *gateway, upper))
                return false;
            WaitForSettingToTake(run);
            return verifyIp(run, address, *ip, *subnet, *gateway);
        });
    });
}

void SetMAC(ConfigureRun &run)
{
    GuardedPasses(run, QStringLiteral("SetMAC"), [&run] {
        const QString macText = textOf(run, "txEther_MAC");
        const bool upper = usesW5Labels(run);

        if (RefusedForAllAddresses(run, QStringLiteral("a MAC address")))
            return;
        if (!IsValidMacAddress(macText)) {
            run.refuse(QStringLiteral("Please put in a valid MAC, using the format X-X-X-X-X-X or leave it blank"),
                       ControlName("txEther_MAC"));
            return;
        }
        const QByteArray mac = FormatMacAddress(macText);

        RunAddressPasses(run, "Set MAC Command Canceled", [&](const QByteArray &address) {
            if (!SendSetMacCommand(run, address, mac, upper))
                return false;
            WaitForSettingToTake(run);
            return verifyMac(run, address, mac);
        });
    });
}

void SetPORT(ConfigureRun &run, bool udp)
{
    GuardedPasses(run, QStringLiteral("SetPORT"), [&run, udp] {
        const char *box = udp ? "txEtherPort_UDP" : "txEtherPort_TCP";
        const std::optional<quint16> port = PortNumberOf(textOf(run, box));
        if (!port) {
            run.refuse(udp ? QStringLiteral("Please put in a valid UDP port, a number from 1 to 65535")
                           : QStringLiteral("Please put in a valid TCP port, a number from 1 to 65535"),
                       ControlName(box));
            return;
        }

        RunAddressPasses(run, udp ? "Set UDP Port Command Canceled" : "Set TCP Port Command Canceled",
                         [&](const QByteArray &address) {
                             if (!SendSetPortCommand(run, address, *port, udp))
                                 return false;
                             WaitForSettingToTake(run);
                             AppendClosingLine(run, "Address " + address + " Set Port " + QByteArray::number(*port)
                                                        + ". When system comes back up, use read tab to verify.");
                             return true;
                         });
    });
}

} // namespace diagnostics
