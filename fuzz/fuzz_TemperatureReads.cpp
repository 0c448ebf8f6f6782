// The controller temperature reads: the external, internal and over-temperature decoders.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/TemperatureReads.h"

#include "platform/RunTime.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const qint16 fahrenheit = qint16(input.word());
    const QByteArray reply = input.rest();

    const QByteArray text = InternalTemperatureText(fahrenheit);
    check(text.size() >= 2 && text.size() <= 6);
    platform::ValIgnoringBlanks(reply);

    // Only a reply without its prefix is refused; the internal reading may also not fit 16 bits.
    QByteArray lines;
    check(fuzz::raises([&] { lines = DecodeExternalTempReply(reply); }) == !reply.contains("ET"));
    check(lines.isEmpty() || lines.endsWith("\r\n"));
    fuzz::tolerate([&] { check(DecodeInternalTempReply(reply).endsWith("\r\n")); });
    check(fuzz::raises([&] { DecodeOverTempFlagReply(reply); }) == !reply.contains("ETO"));
    return 0;
}
