// The reply decoders of module Functions, each given the whole input as its record.
#include "fuzz/FuzzInput.h"

#include "diagnostics/link/FunctionsDecoders.h"

#include <bit>

using fuzz::check;
using fuzz::tolerate;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytesOf(data, size);

    tolerate([&] { DecodeTimeOfDay(input); });
    tolerate([&] { DecodeDate(input); });
    DecodeTimeFormat(input);
    tolerate([&] { DecodeDimTimes(input); });
    tolerate([&] { DecodeRunTimeCode(input); });
    tolerate([&] { DecodeRunTimeTable(input); });
    DecodeStatusCode(input);
    for (const char *family : {"4410", "4420", "4415", ""})
        tolerate([&] { DecodeDimmingRegister(input, family); });
    DecodeColorCorrection(input);
    DecodeColorTable(input);
    tolerate([&] { DecodeColorMatrix(input); });
    DecodeBaudCode(input);
    DecodeUnitType(input);
    DecodeRunMode(qint16(input.size() >= 2 ? quint8(input[0]) | quint8(input[1]) << 8 : 0));

    // One line per error bit; the marker alone says there is none.
    if (input.isEmpty())
        return 0;
    const QByteArray errors = DecodeSerialErrors(input);
    const quint8 status = quint8(input[0]);
    if ((status & 0x3F) == 0)
        check(errors == ((status & 0x40) ? "NO serial error" : ""));
    else
        check(errors.count("\r\n") == std::popcount(quint8(status & 0x3F)));
    return 0;
}
