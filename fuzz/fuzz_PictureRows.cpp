// The picture files the job builder reads: bitmap files that messages name, and the
// converter's frame files read back. The header checks, then every row of a file taken.
#include "fuzz/FuzzInput.h"

#include "venuebook/job/BitmapFile.h"
#include "venuebook/job/FrameFileReader.h"

#include <QBuffer>

using fuzz::check;
using namespace venuebook::job;

namespace {

void checkRows(PictureRows &rows, bool fullColour, bool colourCodesChecked)
{
    check(rows.width() > 0 && rows.height() > 0 && rows.width() <= 0xFFFF && rows.height() <= 0xFFFF);
    for (int r = 0; r < rows.height(); ++r) {
        const QList<quint32> row = rows.row(r);
        check(row.size() == rows.width());
        for (const quint32 pixel : row)
            check(fullColour ? pixel <= 0xFFFFFF : !colourCodesChecked || (pixel >= '0' && pixel <= '8'));
    }
    check(rows.row(rows.height()).isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::FuzzInput input(data, size);
    const quint8 choice = input.byte();
    const bool fullColour = choice & 1;
    QByteArray bytes = input.rest();
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);

    if (choice & 2) {
        const std::optional<FrameHeader> header = readFrameHeader(device);
        check(header.has_value() == (bytes.size() >= FrameHeaderSize));
        FrameFileReader frame;
        if (frame.open(device, fullColour))
            checkRows(frame, fullColour, false);
        return 0;
    }
    BitmapFile bitmap;
    if (bitmap.open(device, fullColour) == BitmapFault::None)
        checkRows(bitmap, fullColour, true);
    return 0;
}
