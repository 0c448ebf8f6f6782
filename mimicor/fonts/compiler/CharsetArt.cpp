#include "mimicor/fonts/compiler/CharsetArt.h"

#include <QList>

#include <optional>

namespace mimicor::fonts {

namespace {

struct Line {
    int number = 0;
    QByteArray text;
};

// The lines that carry art: comments and blank lines dropped, trailing comments cut (rows
// never hold a ';').
QList<Line> meaningfulLines(QByteArrayView text)
{
    QList<Line> lines;
    int number = 0;
    for (QByteArrayView rest = text; !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        ++number;
        const qsizetype comment = line.indexOf(';');
        if (comment >= 0)
            line = line.first(comment);
        const QByteArray trimmed = line.toByteArray().trimmed();
        if (!trimmed.isEmpty())
            lines.append({number, trimmed});
    }
    return lines;
}

struct ArtError {
    int line;
    QString message;
};

// A decimal number, or a hexadecimal one after "0x".
std::optional<int> number(const QByteArray &word)
{
    bool ok = false;
    const int value = word.startsWith("0x") ? word.mid(2).toInt(&ok, 16) : word.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// "<keyword> <number>" with the number in lowest-255.
int keywordNumber(const Line &line, const char *keyword, int lowest)
{
    const QList<QByteArray> words = line.text.simplified().split(' ');
    const QString expected = QStringLiteral("expected \"%1 <number>\"").arg(QLatin1StringView(keyword));
    const std::optional<int> value = words.size() == 2 && words[0] == keyword ? number(words[1]) : std::nullopt;
    if (!value)
        throw ArtError{line.number, expected};
    if (*value < lowest || *value > 255)
        throw ArtError{line.number, QStringLiteral("%1 must be %2 to 255, not %3")
                                        .arg(QLatin1StringView(keyword)).arg(lowest).arg(*value)};
    return *value;
}

class Reader {
public:
    explicit Reader(QByteArrayView text)
        : m_lines(meaningfulLines(text)),
          m_lastLine(qMax(1, int(text.count('\n')) + (text.endsWith('\n') ? 0 : 1)))
    {
    }

    const Line &next(const QString &expected)
    {
        if (m_at >= m_lines.size())
            throw ArtError{m_lastLine, QStringLiteral("the art ends where %1 should follow").arg(expected)};
        return m_lines[m_at++];
    }
    const Line *leftOver() const { return m_at < m_lines.size() ? &m_lines[m_at] : nullptr; }

private:
    QList<Line> m_lines;
    qsizetype m_at = 0;
    int m_lastLine;
};

void appendGlyph(Reader &reader, int byte, int bytesPerRow, int height, QByteArray &charset)
{
    const QString name = QStringLiteral("0x%1").arg(byte, 2, 16, QLatin1Char('0'));
    const Line &head = reader.next(QStringLiteral("glyph %1").arg(name));
    const QList<QByteArray> words = head.text.simplified().split(' ');
    if (words.size() != 4 || words[0] != "glyph" || words[2] != "width")
        throw ArtError{head.number, QStringLiteral("expected \"glyph %1 width <number>\"").arg(name)};
    if (number(words[1]) != byte)
        throw ArtError{head.number, QStringLiteral("glyph %1 expected here, found \"%2\"")
                                        .arg(name, QString::fromLatin1(words[1]))};
    // The width is one byte of the table.
    const int widest = qMin(255, bytesPerRow * 8);
    const int width = number(words[3]).value_or(0);
    if (width < 1 || width > widest)
        throw ArtError{head.number, QStringLiteral("width of glyph %1 must be 1 to %2 (what %3 bytes per row hold)")
                                        .arg(name).arg(widest).arg(bytesPerRow)};
    charset.append(char(width));
    for (int row = 1; row <= height; ++row) {
        const QString where = QStringLiteral("row %1 of glyph %2").arg(row).arg(name);
        const Line &line = reader.next(where);
        if (line.text.size() != width)
            throw ArtError{line.number, QStringLiteral("%1 has %2 dots, the glyph is %3 wide")
                                            .arg(where).arg(line.text.size()).arg(width)};
        QByteArray bits(bytesPerRow, '\0');
        for (int column = 0; column < width; ++column) {
            const char dot = line.text[column];
            if (dot != '#' && dot != '.')
                throw ArtError{line.number, QStringLiteral("%1: only '#' and '.' draw a row").arg(where)};
            if (dot == '#')
                bits[column / 8] = char(quint8(bits[column / 8]) | (0x80 >> (column % 8)));
        }
        charset.append(bits);
    }
}

} // namespace

CharsetArt CharsetArt::compile(QByteArrayView text)
{
    CharsetArt art;
    try {
        Reader reader(text);
        const auto header = [&reader](const char *keyword, int lowest) {
            const QString expected = QStringLiteral("\"%1 <number>\"").arg(QLatin1StringView(keyword));
            return keywordNumber(reader.next(expected), keyword, lowest);
        };
        const int glyphs = header("glyphs", 1);
        const int bytesPerRow = header("bytes-per-row", 1);
        const int height = header("height", 1);
        const int fixedWidth = header("fixed-width", 0);
        const int spacing = header("spacing", 0);
        QByteArray charset;
        charset.append(char(glyphs)).append(char(bytesPerRow)).append(char(height)).append(char(fixedWidth))
            .append(char(spacing));
        for (int glyph = 0; glyph < glyphs; ++glyph)
            appendGlyph(reader, 0x20 + glyph, bytesPerRow, height, charset);
        if (const Line *extra = reader.leftOver())
            throw ArtError{extra->number, QStringLiteral("more art after the last of the %1 glyphs").arg(glyphs)};
        art.m_charset = charset;
    } catch (const ArtError &error) {
        art.m_errorLine = error.line;
        art.m_errorMessage = error.message;
    }
    return art;
}

} // namespace mimicor::fonts
