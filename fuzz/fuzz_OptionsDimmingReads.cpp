// The other options register and the two dimming registers.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/OptionsDimmingReads.h"

#include "platform/RunTimeError.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    static const ControllerFamilyKey families[] = {"4410", "4415", "4420", ""};
    const ControllerFamilyKey &family = families[input.byte() % 4];
    const QByteArray reply = input.rest();

    // Error 5 without "EU5"; else the title and at most eleven option lines, the lines before
    // an option that is not a digit given before its error 13.
    QByteArrayList lines;
    int error = 0;
    try {
        WriteUnitConfigLines(reply, family, [&](const QByteArray &line) {
            check(line.endsWith("\r\n") && line.count("\r\n") == 1);
            lines.append(line);
        });
    } catch (const platform::RunTimeError &raised) {
        error = raised.number();
    }
    check((error == 5) == !reply.contains("EU5"));
    check(error == 0 || error == 5 || error == 13);
    if (error != 5)
        check(!lines.isEmpty() && lines.first() == "Other Options Register Configuration\r\n" && lines.size() <= 12);
    if (error == 0)
        check(lines.size() >= 2); // the title and the setting

    const bool dimmingRaised = fuzz::raises([&] {
        const QByteArray text = DecodeDimmingRegisterReply(reply, family);
        check(text.startsWith("Current Brightness Control Register Setting is ") && text.endsWith("\r\n"));
    });
    if (!reply.contains("E@"))
        check(dimmingRaised);

    const bool unitRaised = fuzz::raises([&] {
        const QByteArray text = DecodeUnitDimmingReply(reply);
        check(text == "Unit dimming register OFF\r\n" || text.startsWith("Unit dimming register set to: "));
        check(text.size() <= 35); // 255 at most
    });
    check(unitRaised == !reply.contains("EUB"));
    return 0;
}
