// Messages from other programs: the bytes of one connection of the instance channel, fed in
// pieces of the sizes the input chooses.
#include "fuzz/FuzzInput.h"

#include "platform/InstanceFrameReader.h"

using fuzz::check;
using platform::InstanceFrame;
using platform::InstanceFrameReader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const quint8 pieceSize = input.byte();
    const QByteArray bytes = input.rest();

    InstanceFrameReader whole;
    const QList<InstanceFrame> atOnce = whole.feed(bytes);

    // However the bytes are split, the same frames come out, and nothing held exceeds a frame.
    InstanceFrameReader pieces;
    QList<InstanceFrame> inPieces;
    const qsizetype step = pieceSize == 0 ? 1 : pieceSize;
    for (qsizetype at = 0; at < bytes.size(); at += step)
        inPieces += pieces.feed(QByteArrayView(bytes).sliced(at, std::min(step, bytes.size() - at)));
    check(inPieces == atOnce);
    check(pieces.error() == whole.error());

    for (const InstanceFrame &frame : atOnce) {
        check(frame.data.size() <= InstanceFrame::MaxData);
        // A frame read is a frame that writes back to the same bytes.
        InstanceFrameReader again;
        const QList<InstanceFrame> reread = again.feed(frame.encoded());
        check(reread.size() == 1 && reread.first() == frame);
    }
    return 0;
}
