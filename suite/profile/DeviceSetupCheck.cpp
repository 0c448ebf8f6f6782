#include "suite/profile/DeviceSetupCheck.h"

namespace suite::profile::DeviceSetupCheck {

std::optional<QString> refusal(const ConnectionDevice &device)
{
    if (device.modem && device.wireless && device.carrierPhoneNumber.isEmpty())
        return QStringLiteral("A modem, wireless connection device requires a carrier phone number.");
    return std::nullopt;
}

std::optional<QString> warning(const ConnectionDevice &device)
{
    const QString token = QStringLiteral("[CAP CODE]");
    if (!device.wireless || device.modem || device.pagerHeader.toUpper().contains(token)
        || device.pagerTrailer.toUpper().contains(token))
        return std::nullopt;
    return QStringLiteral("If you do not include  [CAP CODE] in your Pager Header or your Pager Trailer, it is "
                          "unlikely that you pager will work! ");
}

} // namespace suite::profile::DeviceSetupCheck
