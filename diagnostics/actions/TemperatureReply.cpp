#include "diagnostics/actions/TemperatureReply.h"
#include "diagnostics/link/ReplyFrame.h"

#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsText.h"

#include "platform/RunTime.h"

#include <limits>
#include <optional>

namespace diagnostics {

namespace {

constexpr char EOT = 0x04;

// The Fahrenheit text of four characters of Celsius (blanks inside the number ignored);
// nothing when the value does not fit a 16-bit whole number.
std::optional<QByteArray> internalReading(const QByteArray &celsius)
{
    const double fahrenheit = platform::roundHalfEven(9.0 / 5.0 * platform::ValIgnoringBlanks(celsius) + 32.0);
    if (!(fahrenheit >= std::numeric_limits<qint16>::min() && fahrenheit <= std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return FahrenheitText(qint16(fahrenheit));
}

QByteArray unrecognizable(const QByteArray &address, const QByteArray &reply)
{
    return "Unrecognizable response  from address " + address + "\r\nResponse: " + PrintableDump(reply) + "\r\n";
}

} // namespace

QByteArray TemperatureFrame(const QByteArray &typeCode, const QByteArray &address, bool internal)
{
    return BuildPacketHeader(typeCode, address) + (internal ? "FTI" : "FT") + EOT;
}

QByteArray FahrenheitText(qint16 fahrenheit)
{
    QByteArray text;
    if (fahrenheit > 0)
        text += '+';
    if (fahrenheit < 100)
        text += '0';
    return text + QByteArray::number(fahrenheit);
}

QByteArray TemperatureReplyLine(const QByteArray &address, const QByteArray &reply)
{
    if (reply.isEmpty())
        return "No response from address " + address + "\r\n";
    const ReplyFrame frame = FrameOf(reply, "ET");
    if (!frame.framed())
        return unrecognizable(address, reply);
    const qsizetype length = frame.length;
    const QByteArray field = reply.mid(frame.prefixAt + 1, 4);
    if (length == 13) {
        if (const auto value = internalReading(field))
            return "Address " + address + " Internal Temperature = " + *value + " degrees F\r\n";
    } else if (length == 12) {
        return "Address " + address + " External Temperature is "
            + (field == "-127" ? QByteArray("NA") : field + " degrees F") + "\r\n";
    }
    return unrecognizable(address, reply);
}

} // namespace diagnostics
