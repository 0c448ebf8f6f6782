#pragma once

#include <QString>

#include <optional>

namespace kickstand::setup {

// Checks of what the user types before it is written. SITE.DAT is one line of fields separated
// by ";", so a field holding ";", a double quote or a line break would move every field after
// it; a profile value holding a line break would add keys of its own.

// Why the field cannot go into SITE.DAT; nothing when it can.
std::optional<QString> siteFieldRefusal(const QString &fieldLabel, const QString &text);
// Why the value cannot go into a profile line; nothing when it can.
std::optional<QString> profileValueRefusal(const QString &fieldLabel, const QString &text);

// An IPv4 or IPv6 address or a host name (labels of letters, digits and "-", dot-separated).
bool isHostAddress(const QString &text);
// A TCP port, 1 to 65535, in decimal digits.
bool isPortNumber(const QString &text);

// The TCP/IP page's refusal of its entries; empty ones go through as empty.
std::optional<QString> tcpipRefusal(const QString &ipAddress, const QString &port);
// The modem page's refusal of its entries (the empty phone number is refused first).
std::optional<QString> modemRefusal(const QString &phoneNumber, const QString &dialingPrefix,
                                    const QString &initString);

inline constexpr char EmptyPhoneNumber[] = "Phone Number can not be empty.";

} // namespace kickstand::setup
