#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>

// The network settings as the technician types them and as the sign takes them.
namespace diagnostics {

// Four dotted parts, each of one to three decimal digits and at most 255: "10.11.11.254",
// "010.011.011.254". Nothing else passes: no blanks, signs, exponents or empty parts.
bool IsValidIpAddress(QStringView text);

// An address IsValidIpAddress accepts (blanks around it allowed) in the sign's form: every
// part three digits, "010.011.011.254".
QByteArray PadIpAddress(QStringView text);

// Six parts joined by "-", each of one or two hexadecimal digits in either letter case:
// "0-a-FF-12-34-56".
bool IsValidMacAddress(QStringView text);

// An address IsValidMacAddress accepts (blanks around it allowed) in the sign's form: every
// part two upper-case digits, "00-0A-FF-12-34-56".
QByteArray FormatMacAddress(QStringView text);

// A port typed as decimal digits only, 1 to 65535; nothing for any other text. Port 0 would
// leave the sign unreachable on the network.
std::optional<quint16> PortNumberOf(QStringView text);

} // namespace diagnostics
