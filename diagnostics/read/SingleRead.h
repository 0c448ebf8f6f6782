#pragma once

#include <QByteArray>

#include <optional>

namespace diagnostics {

class DiagnosticsContext;
class ResultsBox;

// A reply of a single read and the 1-based place of the first occurrence of its prefix.
struct SingleReadReply {
    QByteArray text;
    qsizetype prefixAt = 0;
};

// One single read: the packet header for `address`, `command` and EOT sent by
// SendReadCommand, then the prefix looked for anywhere in the reply; neither the length nor
// EOT is tested. Nothing when the send failed or the prefix is missing, after the line that
// says why (for a missing prefix the unrecognizable-response lines).
std::optional<SingleReadReply> SingleRead(DiagnosticsContext &context, const QByteArray &address,
                                          const QByteArray &command, const QByteArray &prefix, ResultsBox &results);

} // namespace diagnostics
