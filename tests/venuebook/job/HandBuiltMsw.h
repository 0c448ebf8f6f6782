#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

// Message files built byte by byte, as the editor of either layout leaves them, so that the
// tests do not read back only what our own writer writes.
namespace handbuilt {

struct Line {
    QByteArray text;    // without CR LF; a closing paragraph mark included
    QByteArray formats; // the line's block of format indexes
};

// Text and formats of a line whose every character is plain, closed by a paragraph mark.
inline Line plain(const QByteArray &text)
{
    return {text + '\xB6', QByteArray(text.size() + 1, '\0')};
}

inline const QByteArray &marker()
{
    static const QByteArray bytes("~`!@#$%^&*()-+|=-TeCfMt\r\n");
    return bytes;
}

inline void appendU32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

inline void appendU16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

inline QByteArray field(const QByteArray &text, int size)
{
    return text.left(size - 1) + QByteArray(size - qMin<int>(text.size(), size - 1), '\0');
}

inline QByteArray trailer()
{
    QByteArray out("\x81\x01\x00\x00", 4);
    appendU16(out, 8);
    return out;
}

inline QByteArray current(const QList<Line> &lines, const QList<QByteArray> &dataStrings)
{
    QByteArray out("msw ");
    appendU32(out, 4096);
    for (const Line &line : lines)
        out += line.text + "\r\n";
    out += marker();
    for (const Line &line : lines) {
        appendU32(out, quint32(line.formats.size()));
        out += line.formats;
    }
    out += '\0';
    out += char(dataStrings.size() + 1);
    out += QByteArray(333, '\0');
    for (const QByteArray &data : dataStrings)
        out += field(data, 264);
    return out + trailer();
}

inline QByteArray old(const QList<Line> &lines, const QList<QByteArray> &dataStrings)
{
    QByteArray out("msw", 4);
    appendU32(out, 4096);
    for (const Line &line : lines)
        out += line.text + "\r\n";
    out += marker();
    for (const Line &line : lines) {
        appendU16(out, quint16(line.formats.size()));
        out += line.formats;
    }
    out += '\0';
    out += char(dataStrings.size() + 1);
    out += QByteArray(138, '\0');
    for (const QByteArray &data : dataStrings)
        out += field(data, 81);
    // The closing parts of the old layout: a byte, N line values, a byte, no records.
    out += '\0';
    for (int i = 0; i < lines.size(); ++i)
        appendU16(out, 0);
    out += '\0';
    appendU16(out, 0);
    return out + trailer();
}

} // namespace handbuilt
