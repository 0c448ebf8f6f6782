// The unit register read-backs of Reconfigure Unit: the verdict on the sign's answer for each
// register and what a valid answer shows, the other options register for each tab.
#include "fuzz/FuzzInput.h"

#include "diagnostics/configure/UnitRegisterReadBack.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const qint16 index = qint16(input.byte() % 3);
    const QByteArray reply = input.rest();
    const QByteArray address = "01";

    for (const QByteArray label : {QByteArray("U1"), QByteArray("U2"), QByteArray("U3"), QByteArray("U5")}) {
        const UnitRegisterReply judged = JudgeUnitRegisterReply(reply, label);
        check((judged.verdict == UnitRegisterVerdict::Empty) == reply.isEmpty());
        if (judged.verdict != UnitRegisterVerdict::Valid) {
            check(judged.data.isEmpty());
            continue;
        }
        const qsizetype prefixAt = reply.indexOf('E' + label);
        check(prefixAt >= 0 && reply.contains('\x04'));
        check(reply.size() - prefixAt == UnitRegisterReplyLength(label));
        check(judged.data == reply.mid(prefixAt + 3));

        if (label == "U1")
            check(SignSizeReadBack(address, judged.data).startsWith("Address 01 Sign Size\r\n"));
        else if (label == "U2")
            check(TestModeReadBack(address, judged.data).startsWith("Address 01 Test Mode is "));
        else if (label == "U3")
            check(SerialAddressOf(judged.data).size() == 2
                  && SerialAddressReadBack(address, judged.data).endsWith(SerialAddressOf(judged.data)));
    }

    // The option lines of any 17 characters, valid or not: never more than one line per shown
    // option, and complete exactly when every shown option is a decimal digit.
    const QByteArray options = reply.left(17);
    const UnitConfigReadBack decoded = DecodeUnitConfigReadBack(options, index);
    check(decoded.text.count("\r\n") <= 10);
    bool digits = options.size() >= 12;
    for (qsizetype at : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11})
        digits = digits && options.at(at) >= '0' && options.at(at) <= '9';
    check(decoded.complete == digits);
    return 0;
}
