// The reply checks every read of the read dialog applies (CheckReadReply over FrameOf), and
// the read's decoder on each reply they accept, as the read cycle runs them.
#include "fuzz/FuzzInput.h"

#include "diagnostics/link/ReplyFrame.h"
#include "diagnostics/link/Transport.h"
#include "diagnostics/read/ReadReportCycle.h"
#include "diagnostics/read/ReadTable.h"

using fuzz::check;
using namespace diagnostics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const LinkReply reply{fuzz::bytesOf(data, size), false};

    for (const ReadTableRow &tableRow : ReadTable()) {
        if (!tableRow.read)
            continue;
        const ReadRow &row = tableRow.read();
        const ReplyShape &shape = row.reply;

        qsizetype prefixAt = -1;
        check(CheckReadReply(shape, reply, true, prefixAt) == ReadOutcome::PortError && prefixAt == 0);
        const bool takesAny = shape.acceptance == ReplyAcceptance::Any;
        if (!reply.text.isEmpty())
            check((CheckReadReply(shape, {reply.text, true}, false, prefixAt) == ReadOutcome::ErrorText) != takesAny);

        const ReadOutcome outcome = CheckReadReply(shape, reply, false, prefixAt);
        if (reply.text.isEmpty()) {
            check(outcome == ReadOutcome::Silent);
            continue;
        }
        if (reply.text.contains("error") && !takesAny) {
            check(outcome == ReadOutcome::ErrorText);
            continue;
        }
        const ReplyFrame frame = FrameOf(reply.text, shape.prefix);
        check(prefixAt == frame.prefixAt);
        if (frame.prefixAt > 0)
            check(reply.text.sliced(frame.prefixAt - 1).startsWith(shape.prefix)
                  && frame.length == reply.text.size() - frame.prefixAt + 1);
        if (takesAny)
            check(outcome == ReadOutcome::Accepted);
        else if (outcome == ReadOutcome::Accepted)
            check(frame.framed());

        if (outcome == ReadOutcome::Accepted && row.decoder)
            fuzz::tolerate([&] { row.decoder(reply.text); });
    }
    return 0;
}
