#pragma once

#include "tallyhub/transport/SignLink.h"

#include <QString>

#include <memory>

namespace platform {
class Clock;
class Prompter;
}

namespace tallyhub {

struct JobEntry;

// What the links of TCP/IP, USB and printer-port jobs need; both must outlive the link.
struct NetworkLinkServices {
    platform::Clock &clock;
    platform::Prompter &prompter;
};

// The link of a TCP/IP job (its socket created for `ipAddress`), a USB job (the device
// opened) or a printer-port job (`portCode` above 255; `address`, when not empty, names the
// print queue), chosen in that order. Nothing when it cannot be made, with the message for
// the user in `failure`: "Failed to create socket. Error = <number>" or "Failed to open USB.";
// nothing with no message for a job of another kind.
std::unique_ptr<SignLink> openNetworkLink(const JobEntry &entry, const NetworkLinkServices &services,
                                          QString &failure);

} // namespace tallyhub
