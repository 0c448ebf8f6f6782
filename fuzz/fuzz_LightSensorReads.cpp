// The light sensor reads: the relayed address, firmware, averaged and raw data answers and the
// controller's dim level register.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/LightSensorReads.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    // The raw record's decoder never fails, and always gives its four lines.
    const QByteArray raw = DecodeLightSensorRaw(reply);
    check(raw.count("\r\n") >= 4 && raw.startsWith("EE prom status = "));
    EepromStatusText(reply);

    // Each decoder refuses only a reply without its prefix.
    check(fuzz::raises([&] { DecodeLightSensorAddressReply(reply); }) == !reply.contains("E7"));
    check(fuzz::raises([&] { DecodeLightSensorFWReply(reply); }) == !reply.contains("Ev"));
    check(fuzz::raises([&] { DecodeLightSensorAverageReply(reply); }) == !reply.contains("El"));
    check(fuzz::raises([&] { DecodeLightSensorRawReply(reply); }) == !reply.contains("E\""));
    check(fuzz::raises([&] { DecodeLightSensorDimLevelReply(reply); }) == !reply.contains("EUL"));
    return 0;
}
