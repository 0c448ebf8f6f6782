// The DIP switch and memory size read: the family a general information reply names, the
// switches decoded in each family's words, and the accepted reply's lines.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/DipSwitchRead.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const quint8 pick = input.byte();
    const QByteArray reply = input.rest();
    const ControllerFamilyKey family = pick % 3 == 0 ? ControllerFamilyKey(kDipFamily4410)
        : pick % 3 == 1                              ? ControllerFamilyKey(kDipFamily4402)
                                                     : reply.left(4);

    const ControllerFamilyKey named = DipFamilyOf(reply);
    check(named.isEmpty() || named == kDipFamily4410 || named == kDipFamily4402);

    // Any eight characters (or fewer) decode: thirteen groups, then the three picture lines.
    const bool switchesRaised = fuzz::raises([&] {
        const QByteArray block = DecodeDipSwitches(reply.left(8), family);
        check(block.startsWith("Baud Rate Dips:\r\n") && block.endsWith("\r\n"));
        check(block.contains("\r\nS1 XX") && block.contains("\r\nS2 ") && block.contains("\r\nS3 "));
    });
    check(!switchesRaised);

    // Only a reply without "EU6" is refused.
    const bool replyRaised = fuzz::raises([&] {
        const QByteArray lines = DecodeDipSwitchReply(reply, family);
        check(lines.contains("\r\n\r\nTotal RAM size is ") && lines.endsWith(" KB\r\n"));
    });
    check(replyRaised == !reply.contains("EU6"));
    return 0;
}
