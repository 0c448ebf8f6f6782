// Replies from a sign's network adapter as the TCP client reads them byte by byte: the stored
// reply is the input without its NULs, cut at its end, never more than its room allows, and
// a reply that ended ends by one of its rules.
#include "fuzz/FuzzInput.h"

#include "tallyhub/transport/TcpReply.h"

using fuzz::check;
using tallyhub::TcpReply;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int room = int(input.word()) - 8; // some rooms below 1 too
    const QByteArray bytes = input.rest();

    TcpReply reply(room);
    for (char byte : bytes)
        reply.take(byte);

    const QByteArray &stored = reply.bytes();
    const qsizetype capacity = std::max(room - 1, 0);
    check(stored.size() <= capacity);
    check(!stored.contains('\0'));
    QByteArray withoutNuls = bytes;
    withoutNuls.replace(QByteArray(1, '\0'), QByteArray());
    check(withoutNuls.startsWith(stored));
    if (!reply.complete())
        check(stored == withoutNuls);
    if (reply.ended()) {
        const qsizetype last = stored.size() - 1;
        check(last >= 0);
        const bool eot = stored[last] == '\x04';
        const bool bracket = last >= 1 && stored[last - 1] == ']' && stored[last] == '$';
        const bool at = last >= 2 && stored[last - 2] == '@' && (last < 3 || stored[last - 3] != '*');
        check(eot || bracket || at);
    } else if (reply.complete()) {
        check(stored.size() == capacity);
    }
    return 0;
}
