#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace diagnostics {

// One line of the socket object's line mode.
struct ReceivedLine {
    // The line's text. With `raw` set it holds the line's bytes unchanged, one character
    // per byte (U+0000..U+00FF); QString::toLatin1() gives them back.
    QString text;
    qint32 kind = 0; // line end: 1 CR LF, 2 LF, 3 CR
    bool raw = false;

    friend bool operator==(const ReceivedLine &, const ReceivedLine &) = default;
};

struct CutLines {
    QList<ReceivedLine> lines;
    QByteArray rest; // the bytes behind the last line end, still waiting for theirs
};

// Cuts received bytes into lines. When the bytes, read as 16-bit little-endian units, hold
// the units CR LF (else LF, else CR), they are 16-bit text and are cut there. Otherwise the
// byte pair CR LF, else the byte LF, else the byte CR, is the line end; a line that looks
// like UTF-8 in its first 2048 bytes is decoded, any other one is delivered raw. Without a
// line end nothing is cut and all bytes are the rest.
CutLines cutLines(const QByteArray &bytes);

} // namespace diagnostics
