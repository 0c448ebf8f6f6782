// The configure dialog's verdict on a read-back answer, for the prefixes and lengths its
// commands use.
#include "fuzz/FuzzInput.h"

#include "diagnostics/configure/WriteVerifyCycle.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);
    const std::pair<QByteArray, qsizetype> shapes[] = {{"E'", 9}, {"E;", 14}, {"E ", 12}, {"E/", 12}, {"E:", 8}};
    for (const auto &[prefix, length] : shapes) {
        qsizetype prefixAt = -2;
        const ReplyVerdict verdict = JudgeReply(reply, false, prefix, length, prefixAt);
        check(prefixAt == reply.indexOf(prefix));
        check((verdict == ReplyVerdict::Empty) == reply.isEmpty());
        if (verdict == ReplyVerdict::Valid)
            check(prefixAt >= 0 && reply.contains('\x04') && reply.size() - prefixAt == length);
        check(JudgeReply(reply, true, prefix, length, prefixAt) == ReplyVerdict::Failure);
    }
    return 0;
}
