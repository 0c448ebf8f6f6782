#pragma once

#include <QByteArray>

namespace platform {
class Clock;
}

// What every transport does alike: the wrapper around each packet, and the pause that lets
// the windows live on.
namespace diagnostics {

// ":FF010064" + packet + CR LF.
QByteArray WrapPacket(const QByteArray &packet);

// Lets events run for the given number of seconds of the clock.
void Delay(platform::Clock &clock, double seconds);

} // namespace diagnostics
