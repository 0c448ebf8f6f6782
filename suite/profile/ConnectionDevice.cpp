#include "suite/profile/ConnectionDevice.h"

#include "suite/profile/ProfileNames.h"

namespace suite::profile {

using Change = platform::ProfileFile::Change;

ConnectionDevice ConnectionDevice::read(const platform::ProfileFile::Snapshot &file, const QString &name)
{
    ConnectionDevice device;
    const auto text = [&](const QString &key) { return file.text(name, key); };
    const auto integer = [&](const QString &key, int defaultValue) { return file.integer(name, key, defaultValue); };
    device.port = text(Keys::Port);
    device.baudRate = text(Keys::BaudRate);
    device.dataFormat = text(Keys::DataFormat);
    device.modem = integer(Keys::Modem, 0) != 0;
    device.wireless = integer(Keys::Wireless, 0) != 0;
    device.tcpip = integer(Keys::Tcpip, 0) != 0;
    device.dialPrefix = text(Keys::DialPrefix);
    device.modemInitString = text(Keys::ModemInitString);
    device.pagerHeader = text(Keys::PagerHeader);
    device.pagerTrailer = text(Keys::PagerTrailer);
    device.carrierPhoneNumber = text(Keys::CarrierPhoneNumber);
    device.packetSize = integer(Keys::PacketSize, 150);
    device.packetDelay = integer(Keys::PacketDelay, 2);
    device.ipPort = integer(Keys::IpPort, 3001);
    return device;
}

QList<Change> ConnectionDevice::writes(const QString &name, const std::optional<QByteArray> &ipAddress) const
{
    QList<Change> changes;
    const auto text = [&](const QString &key, const QString &value) {
        changes.append(Change::setText(name, key, value));
    };
    const auto number = [&](const QString &key, int value) { changes.append(Change::setNumber(name, key, value)); };
    text(Keys::Port, port);
    text(Keys::BaudRate, baudRate);
    text(Keys::DataFormat, dataFormat);
    number(Keys::Modem, modem);
    if (modem) {
        text(Keys::DialPrefix, dialPrefix);
        text(Keys::ModemInitString, modemInitString);
    }
    number(Keys::Wireless, wireless);
    if (wireless) {
        text(Keys::PagerHeader, pagerHeader);
        text(Keys::PagerTrailer, pagerTrailer);
        number(Keys::PacketSize, packetSize);
        number(Keys::PacketDelay, packetDelay);
    }
    if (modem && wireless)
        text(Keys::CarrierPhoneNumber, carrierPhoneNumber);
    number(Keys::Tcpip, tcpip);
    if (tcpip) {
        if (ipAddress)
            changes.append(Change::set(name, Keys::IpAddress, *ipAddress));
        number(Keys::IpPort, ipPort);
    }
    return changes;
}

} // namespace suite::profile
