#pragma once

#include <QByteArrayView>
#include <QList>

// The text part of a message file: the message lines, each closed by CR LF, up to the header
// marker. Shared by the reader and by the writer, which checks that what it wrote reads back.
namespace suite::message::msw {

// 23 printable characters ending in "TeCfMt", then CR LF.
inline constexpr QByteArrayView HeaderMarker("~`!@#$%^&*()-+|=-TeCfMt\r\n");

struct TextScan {
    qsizetype end = -1;       // the offset after the marker; -1 when the bytes end first
    QList<qsizetype> lineEnds; // the offset of the CR of each CR LF before the marker
};

// Scans from `from` the way the editor does: a byte equal to the marker byte at the count
// adds one to the count, any other byte sets it back to 0 and is not tried as the marker's
// first byte again.
TextScan scanText(QByteArrayView bytes, qsizetype from);

} // namespace suite::message::msw
