#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace mimicor::fonts {

// One glyph table drawn as text, compiled into the font table bytes the screen reads.
//
// The text: comment lines start with ';' and blank lines are skipped; a trailing "; ..." ends
// a header or glyph line. First the five header lines "glyphs N", "bytes-per-row N",
// "height N", "fixed-width N", "spacing N" in this order, then per glyph, from 0x20 up, a line
// "glyph 0xHH width W" followed by its rows from the top, each exactly W dots of '#' (lit) and
// '.' (dark).
class CharsetArt {
public:
    static CharsetArt compile(QByteArrayView text);

    bool isValid() const { return m_errorLine == 0; }
    // The table bytes; empty when the art is malformed.
    const QByteArray &charset() const { return m_charset; }
    // The line (from 1) the art went wrong on and why; 0 and empty when it is valid.
    int errorLine() const { return m_errorLine; }
    const QString &errorMessage() const { return m_errorMessage; }

private:
    QByteArray m_charset;
    int m_errorLine = 0;
    QString m_errorMessage;
};

} // namespace mimicor::fonts
