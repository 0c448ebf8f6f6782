#include "suite/message/MswText.h"

namespace suite::message::msw {

TextScan scanText(QByteArrayView bytes, qsizetype from)
{
    TextScan scan;
    qsizetype matched = 0;
    for (qsizetype at = from; at < bytes.size(); ++at) {
        const char byte = bytes[at];
        matched = byte == HeaderMarker[matched] ? matched + 1 : 0;
        if (matched == HeaderMarker.size()) {
            scan.end = at + 1;
            break;
        }
        if (byte == '\n' && at > from && bytes[at - 1] == '\r')
            scan.lineEnds.append(at - 1);
    }
    return scan;
}

} // namespace suite::message::msw
