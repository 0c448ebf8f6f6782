#pragma once

#include "suite/profile/ConnectionDevice.h"

#include <optional>

// The check of the Setup dialog's OK, on the values it has taken.
namespace suite::profile::DeviceSetupCheck {

// Why OK cannot close the dialog: a device that is both modem and wireless needs a carrier
// phone number. Nothing when it can.
std::optional<QString> refusal(const ConnectionDevice &device);

// The warning OK shows before it closes: a wireless device that is no modem and has
// "[CAP CODE]" (in any case) in neither its pager header nor its pager trailer.
std::optional<QString> warning(const ConnectionDevice &device);

} // namespace suite::profile::DeviceSetupCheck
