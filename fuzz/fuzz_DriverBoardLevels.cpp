// The driver board's brightness levels and calibration records.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/DriverBoardLevels.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int level = input.byte() % 8;
    const char colour = "RGB"[input.byte() % 3];
    const QByteArray reply = input.rest();

    // A reply without its prefix is refused with error 5; with it, a line or a block of five.
    const bool levelRaised = fuzz::raises([&] { check(DecodeBrightnessLevel(reply, level).count("\r\n") == 1); });
    check(levelRaised == !reply.contains("Eb"));
    const bool recordRaised = fuzz::raises([&] {
        check(DecodeCalibrationRecord(reply, colour).count("\r\n") == (colour == 'R' ? 6 : 5));
    });
    check(recordRaised == !reply.contains("XC"));
    return 0;
}
