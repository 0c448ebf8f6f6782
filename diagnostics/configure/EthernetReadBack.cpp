#include "diagnostics/configure/EthernetReadBack.h"

namespace diagnostics {

std::optional<QByteArray> EthernetAddressIn(const QByteArray &reply, const QByteArray &label)
{
    return FieldAfter(reply, "E" + label, ethernet::AddressLength);
}

QByteArray MacAddressIn(const QByteArray &reply)
{
    return FieldAfter(reply, "MAC=", ethernet::MacLength).value_or(QByteArray());
}

ReadBack ReadIpAndMac(ConfigureRun &run, const QByteArray &address, QByteArray &ip, QByteArray &mac)
{
    QByteArray reply;
    const ReadBack read = ReadRegisterField(run, address, ethernet::IpAddressLabel, ethernet::AddressLength, ip, reply);
    if (read == ReadBack::Read)
        mac = MacAddressIn(reply);
    return read;
}

ReadBack ReadSubnet(ConfigureRun &run, const QByteArray &address, QByteArray &subnet)
{
    QByteArray reply;
    return ReadRegisterField(run, address, ethernet::SubnetLabel, ethernet::AddressLength, subnet, reply);
}

ReadBack ReadGateway(ConfigureRun &run, const QByteArray &address, QByteArray &gateway)
{
    QByteArray reply;
    return ReadRegisterField(run, address, ethernet::GatewayLabel, ethernet::AddressLength, gateway, reply);
}

} // namespace diagnostics
