// What the configure dialog's temperature writes make of the temperature register read back,
// in its temperature form and in its offset form.
#include "fuzz/FuzzInput.h"

#include "diagnostics/configure/TemperatureReadBack.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray fromPrefix = fuzz::bytesOf(data, size);

    const QByteArray reading = fromPrefix.mid(2, 4);
    const QByteArray temperature = TemperatureReport(fromPrefix);
    const QByteArray line = "Temperature is " + reading + " degrees F";
    check(temperature.startsWith(line));
    check((temperature.size() > line.size()) == NoTemperatureProbe(reading));
    if (NoTemperatureProbe(reading))
        check(reading.toInt() < -118);

    const QByteArray offset = TemperatureOffsetReport(fromPrefix);
    check(offset == "Temperature offset is " + fromPrefix.mid(2, 2) + "degrees");
    return 0;
}
