// The general information read: its acceptance test, the record cut from it and its lines.
#include "fuzz/FuzzInput.h"

#include "diagnostics/read/GeneralInfoRead.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzz::bytesOf(data, size);

    const bool accepted = GeneralInfoReplyAccepted(reply);
    const bool raised = fuzz::raises([&] {
        const GeneralInfoRecord record = GeneralInfoRecordOf(reply);
        check(record.firmware.size() <= 9 && record.timeOfDay.size() <= 4 && record.speaker.size() <= 2);
        check(record.totalMemory <= 0xFFFF && record.freeMemory <= 0xFFFF);
        if (record.form == GeneralInfoRecord::Form::Short)
            check(record.peripheralPart.isEmpty() && record.fpgaPart.isEmpty());
        DecodeGeneralInfo(reply);
    });
    // Only a reply without the prefix is refused, and such a reply is never accepted.
    check(raised == !reply.contains(kGeneralInfoPrefix));
    check(!(accepted && raised));
    DecodeSpeakerStatus(reply);
    return 0;
}
