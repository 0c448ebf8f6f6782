// The controller's firmware, running FPGA and flash card reads.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/FirmwareReads.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    // Only a reply without its prefix is refused; the others give their lines whatever they hold.
    const auto lines = [&](QByteArray (*decode)(const QByteArray &), const char *prefix, const char *first) {
        const bool raised = fuzz::raises([&] {
            const QByteArray text = decode(reply);
            check(text.startsWith(first) && text.endsWith("\r\n"));
        });
        check(raised == !reply.contains(prefix));
    };
    lines(DecodeControllerFirmware, "Ev", "Firmware Part Number: ");
    lines(DecodeRunningFpga, "EvF", "Controller FPGA:\r\n");
    lines(DecodeFlashCardReply, "EF", "");

    const QByteArray card = DecodeFlashCard(reply);
    check(card.isEmpty() == (reply != "0" && reply != "1"));
    return 0;
}
