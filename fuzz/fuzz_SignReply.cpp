// Where a sign's answer stands in received bytes: findSignReply and the error status byte.
#include "fuzz/FuzzInput.h"

#include "protocol/ControlBytes.h"
#include "protocol/SignReply.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    // Labels are one or two characters; an empty one is tried too.
    const QByteArray label = input.take(input.byte() % 3);
    const QByteArray received = input.rest();

    const protocol::SignReply reply = protocol::findSignReply(received, label);
    if (!reply.found) {
        check(!reply.complete && reply.position == -1 && reply.data.isEmpty());
    } else {
        const QByteArray prefix = 'E' + label;
        check(received.indexOf(prefix) == reply.position);
        const qsizetype dataStart = reply.position + prefix.size();
        check(received.mid(dataStart, reply.data.size()) == reply.data);
        check(!reply.data.contains(protocol::ETX) && !reply.data.contains(protocol::EOT));
        const qsizetype dataEnd = dataStart + reply.data.size();
        check(reply.checksummed == (dataEnd < received.size() && received[dataEnd] == protocol::ETX));
        check(reply.complete == received.sliced(dataEnd).contains(protocol::EOT));
    }

    const auto status = protocol::ErrorStatusByte::fromReply(received);
    if (status) {
        const protocol::SignReply errorReply = protocol::findSignReply(received, "*");
        check(!errorReply.data.isEmpty() && status->value() == quint8(errorReply.data.front()));
    }
    return 0;
}
