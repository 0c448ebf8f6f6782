#include "diagnostics/link/ReplyFrame.h"

#include "protocol/ControlBytes.h"

namespace diagnostics {

ReplyFrame FrameOf(const QByteArray &reply, QByteArrayView prefix)
{
    ReplyFrame frame;
    frame.hasEot = reply.contains(protocol::EOT);
    const qsizetype at = prefix.isEmpty() ? -1 : reply.indexOf(prefix);
    if (at >= 0) {
        frame.prefixAt = at + 1;
        frame.length = reply.size() - at;
    }
    return frame;
}

} // namespace diagnostics
