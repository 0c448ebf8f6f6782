// The address change's verdict on the sign's address status answer, and the sentence it
// makes of the record.
#include "fuzz/FuzzInput.h"

#include "diagnostics/configure/AddressChange.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);
    const AddressStatusReply judged = JudgeAddressStatusReply(reply, false);
    check((judged.verdict == AddressStatusVerdict::Empty) == reply.isEmpty());
    check(JudgeAddressStatusReply(reply, true).verdict == AddressStatusVerdict::Failure);
    if (judged.verdict == AddressStatusVerdict::Record) {
        const AddressStatusRecord &record = judged.record;
        check(reply.contains("E-") && reply.contains('\x04'));
        check(record.typeCode.size() <= 1 && record.address.size() <= 2 && record.status.size() <= 1);
        // Only a record cut before its status character may raise, and then error 5.
        const bool raised = fuzz::raises([&] { AddressStatusSentence(record); });
        check(raised == record.status.isEmpty());
    }
    return 0;
}
