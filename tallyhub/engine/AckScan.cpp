#include "tallyhub/engine/AckScan.h"

#include "protocol/ControlBytes.h"

#include <optional>

namespace tallyhub {

namespace {

struct Mark {
    SignAnswer::Kind kind;
    qsizetype length; // the ACK or NAK mark itself
};

// The answer mark at `at`, if one starts there.
std::optional<Mark> markAt(QByteArrayView reply, qsizetype at)
{
    const char c = reply[at];
    if (c == protocol::ACK)
        return Mark{SignAnswer::Kind::Ack, 1};
    if (c == protocol::NAK)
        return Mark{SignAnswer::Kind::Nak, 1};
    if (c == ']' && at + 1 < reply.size()) {
        if (reply[at + 1] == '&')
            return Mark{SignAnswer::Kind::Ack, 2};
        if (reply[at + 1] == '5')
            return Mark{SignAnswer::Kind::Nak, 2};
    }
    return std::nullopt;
}

} // namespace

AckScan scanAnswers(QByteArrayView reply)
{
    AckScan scan;
    qsizetype at = 0;
    while (at < reply.size()) {
        // A "]" as the last byte may be the first half of a bracket mark.
        if (reply[at] == ']' && at + 1 == reply.size()) {
            scan.cutAt = at;
            break;
        }
        const std::optional<Mark> mark = markAt(reply, at);
        if (!mark) {
            ++at;
            continue;
        }
        const qsizetype statusAt = at + mark->length;
        const qsizetype addressAt = statusAt + 1;
        if (addressAt + 2 > reply.size()) {
            scan.cutAt = at;
            break;
        }
        SignAnswer answer;
        answer.kind = mark->kind;
        answer.status = mark->kind == SignAnswer::Kind::Ack ? quint8(0x40) : quint8(reply[statusAt]);
        answer.address = reply.sliced(addressAt, 2).toByteArray();
        scan.answers.append(answer);
        at = addressAt + 2;
    }
    return scan;
}

} // namespace tallyhub
