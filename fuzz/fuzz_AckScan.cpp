// The scan of the signs' ACK and NAK answers to a compressed packet, over any reply bytes: whole
// answers only, and a cut answer that is a true tail of the bytes and holds no answer itself.
#include "fuzz/FuzzInput.h"

#include "tallyhub/engine/AckScan.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);
    const tallyhub::AckScan scan = tallyhub::scanAnswers(reply);
    check(scan.answers.size() * 4 <= reply.size());
    for (const tallyhub::SignAnswer &answer : scan.answers)
        check(answer.address.size() == 2);
    if (scan.isCut()) {
        check(scan.cutAt < reply.size());
        const QByteArray kept = reply.sliced(scan.cutAt);
        check(kept.size() < tallyhub::LongestAnswer);
        const tallyhub::AckScan again = tallyhub::scanAnswers(kept);
        check(again.answers.isEmpty() && again.cutAt == 0);
    }
    return 0;
}
