#include "venuebook/sites/DeviceKind.h"

namespace venuebook::sites {

DeviceKind DeviceKind::of(const suite::profile::ConnectionDevice &device)
{
    return {device.modem, device.wireless, device.tcpip,
            device.port.startsWith(QLatin1String("LPT"), Qt::CaseInsensitive)};
}

} // namespace venuebook::sites
