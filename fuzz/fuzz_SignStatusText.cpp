// A sign's answer to the status read as the communications manager reads it for the log: in
// any of the three forms, the answer comes out as "No response" or as the sign's problems,
// each once, in the order of their bits; the status byte alone reads the same way.
#include "fuzz/FuzzInput.h"

#include "tallyhub/engine/SignStatusText.h"

#include <iterator>

using fuzz::check;
namespace text = tallyhub::SignStatusText;

namespace {

constexpr const char *Problems[] = {text::IllegalCommand, text::SerialChecksum, text::BufferOverflow,
                                    text::SerialTimeOut,  text::BitFraming,     text::Parity};

// The entries "01:<text>" of a status text: a lone "No response", else problems in bit order.
bool wellFormed(const QByteArray &status, bool mayBeEmpty)
{
    if (status.isEmpty())
        return mayBeEmpty;
    const QByteArray prefix = "01:";
    if (status == prefix + text::NoResponse)
        return true;
    qsizetype at = 0;
    qsizetype next = 0; // the first bit still allowed
    while (at < status.size()) {
        if (!status.sliced(at).startsWith(prefix))
            return false;
        at += prefix.size();
        bool found = false;
        for (; next < qsizetype(std::size(Problems)); ++next) {
            const QByteArrayView problem(Problems[next]);
            if (status.sliced(at).startsWith(problem)) {
                at += problem.size();
                ++next;
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const quint8 choice = input.byte();
    const protocol::PacketForm form = choice % 3 == 0   ? protocol::PacketForm::Raw
                                      : choice % 3 == 1 ? protocol::PacketForm::BracketEscape
                                                        : protocol::PacketForm::HexEscape;
    const quint8 status = input.byte();
    const QByteArray reply = input.rest();

    const QByteArray found = text::problemsOfReply("01", reply, form);
    check(wellFormed(found, true));
    if (!reply.contains("E*"))
        check(found == QByteArray("01:") + text::NoResponse);

    const QByteArray problems = text::problems("01", status);
    check(wellFormed(problems, true));
    check(problems.isEmpty() == (status != 0 && (status & 0x3F) == 0));
    const QByteArray shown = text::ofStatus("01", status);
    check(shown == (problems.isEmpty() ? QByteArray("01:OK") : problems));
    return 0;
}
