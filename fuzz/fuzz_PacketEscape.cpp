// The packet frame readers: the form a transmission names, its decoding, and the decoded
// transmission from its first command on.
#include "fuzz/FuzzInput.h"

#include "protocol/ControlBytes.h"
#include "protocol/PacketEscape.h"

using fuzz::check;
using protocol::PacketForm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytesOf(data, size);

    const PacketForm form = protocol::formOf(input);
    const QByteArray decoded = protocol::decode(input);
    check(decoded == protocol::decode(input, form));
    // Every escape stands for one byte, so decoding never lengthens a text.
    check(decoded.size() <= input.size());

    const QByteArray fromCommand = protocol::decodeFromFirstCommand(input);
    check(fromCommand.isEmpty() || fromCommand.front() == protocol::STX);
    check(decoded.endsWith(fromCommand));

    for (const PacketForm each : {PacketForm::Raw, PacketForm::BracketEscape, PacketForm::HexEscape}) {
        check(protocol::decode(input, each).size() <= input.size());
        // Whatever the bytes, their escaped form decodes back to them.
        check(protocol::decode(protocol::escape(input, each), each) == input);
    }
    return 0;
}
