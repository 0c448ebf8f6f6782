#pragma once

#include "suite/profile/ConnectionDevice.h"

namespace venuebook::sites {

// What the Site Info page needs to know of a connection device: the kind keys of its section
// and whether its port is a printer port.
struct DeviceKind {
    bool modem = false;
    bool wireless = false;
    bool tcpip = false;
    bool printerPort = false; // "Port" begins with "LPT", in any case

    static DeviceKind of(const suite::profile::ConnectionDevice &device);

    friend bool operator==(const DeviceKind &, const DeviceKind &) = default;
};

} // namespace venuebook::sites
