#include "suite/profile/SenderDevice.h"

#include "suite/profile/ProfileNames.h"

namespace suite::profile {

SenderDevice SenderDevice::read(const platform::ProfileFile::Snapshot &file, const QString &name)
{
    SenderDevice device;
    const auto text = [&](const QString &key, const QString &defaultText = {}) {
        return file.text(name, key, defaultText, MaxTextLength);
    };
    const auto number = [&](const QString &key, const QByteArray &defaultText) {
        return platform::ProfileFile::leadingInteger(file.value(name, key, defaultText, MaxTextLength));
    };
    device.baudRate = number(Keys::BaudRate, "9600");
    device.packetDelay = number(Keys::PacketDelay, "3");
    device.packetSize = number(Keys::PacketSize, "150");
    device.packetNulls = number(Keys::PacketNulls, "0");
    device.useTxDelay = number(Keys::UseTxDelay, "1");
    device.useRtsCts = number(Keys::UseRtsCts, "1");
    device.flowControl = number(Keys::FlowControl, "0");
    device.port = text(Keys::Port, QStringLiteral("COM1"));
    device.dataFormat = text(Keys::DataFormat, QStringLiteral("7E2"));
    device.usb = file.integer(name, Keys::Usb, 0);
    if (device.usb == 0) {
        device.modem = file.integer(name, Keys::Modem, 0);
        device.wireless = file.integer(name, Keys::Wireless, 0);
        device.tcpip = file.integer(name, Keys::Tcpip, 0);
        device.ipPort = file.integer(name, Keys::IpPort, 3001);
    } else {
        device.ipPort = 0;
    }
    if (device.wireless != 0 && device.modem == 0) {
        device.pagerHeader = text(Keys::PagerHeader);
        device.pagerTrailer = text(Keys::PagerTrailer);
    }
    device.modemInitString = text(Keys::ModemInitString);
    device.carrierPhoneNumber = text(Keys::CarrierPhoneNumber);
    device.dialPrefix = text(Keys::DialPrefix);
    return device;
}

} // namespace suite::profile
