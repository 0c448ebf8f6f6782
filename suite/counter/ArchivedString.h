#pragma once

#include <QByteArray>
#include <QByteArrayView>

// A single-byte string as an archive keeps it: a length prefix and that many characters, no
// terminator. A length below 255 is one byte; up to 65533 it is 0xFF and a 16-bit length;
// beyond, 0xFF, 0xFFFF and a 32-bit length; all little-endian. Counter files keep their
// target paths in this form, and the automode and tune tables are one such string each.
namespace suite::counter::ArchivedString {

// The longest string read back. A longer length in a file is taken for damage and refused
// before anything is allocated for it.
inline constexpr quint32 MaxReadLength = 65533;

void append(QByteArray &out, QByteArrayView text);
QByteArray encode(QByteArrayView text);

struct Read {
    enum class Status {
        Read,     // `text` holds the string; `at` has moved past it
        NoMore,   // `at` was already at the end of the bytes
        CutShort, // the bytes end inside the prefix or the characters
        TooLong,  // the prefix gives a length beyond MaxReadLength
    };
    Status status = Status::NoMore;
    QByteArray text;
};

// Reads the string that starts at `at` in `bytes`; `at` moves past it only when it was read.
Read read(QByteArrayView bytes, qsizetype &at);

} // namespace suite::counter::ArchivedString
