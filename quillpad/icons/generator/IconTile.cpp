#include "quillpad/icons/generator/IconTile.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace quillpad::icons {

using suite::message::CodeFamily;
using suite::message::ControlCode;

namespace {

constexpr int TileHeight = 16;
constexpr int PictureTileWidth = 28;

QColor familyColor(CodeFamily family)
{
    switch (family) {
    case CodeFamily::Mode: return QColor(0x2f, 0x6f, 0xb5);
    case CodeFamily::Animation: return QColor(0x8e, 0x44, 0xad);
    case CodeFamily::CharacterSet: return QColor(0x27, 0x8a, 0x5b);
    case CodeFamily::Counter: return QColor(0x99, 0x66, 0x33);
    case CodeFamily::Color: return QColor(0x80, 0x80, 0x80);
    case CodeFamily::Attribute: return QColor(0xc0, 0x5a, 0x1c);
    case CodeFamily::Field: return QColor(0x1c, 0x8c, 0x99);
    case CodeFamily::Speed: return QColor(0x6b, 0x8e, 0x23);
    case CodeFamily::Page: return QColor(0x44, 0x44, 0x44);
    case CodeFamily::Call: return QColor(0xa0, 0x30, 0x50);
    case CodeFamily::Variable: return QColor(0x55, 0x55, 0xaa);
    }
    return Qt::gray;
}

// The colours the sign shows for the colour codes, in code order from AutoColor.
QColor signColor(int number)
{
    static const QColor colors[] = {
        QColor(0x60, 0x60, 0x60), Qt::red, QColor(0x00, 0xa0, 0x00), QColor(0xff, 0xb0, 0x00),
        QColor(0xff, 0x70, 0x70), QColor(0x70, 0xe0, 0x70), QColor(0x8b, 0x4a, 0x1c), QColor(0xff, 0x80, 0x00),
        QColor(0xe0, 0xd0, 0x00), QColor(0xc0, 0x20, 0xc0), QColor(0x20, 0x80, 0xc0), QColor(0x90, 0x60, 0x30),
        QColor(0x30, 0x30, 0x90),
    };
    const int index = number - 501;
    return index >= 0 && index < int(std::size(colors)) ? colors[index] : Qt::gray;
}

// The code's own words: its data string without the number, or its name where the data
// string is a pattern filled in when the code is inserted.
QString codeWords(const ControlCode &code)
{
    const QString text = QString::fromLatin1(code.dataString);
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    const QString words = text.mid(digits);
    if (words.isEmpty() || words.contains(QLatin1Char('%')) || code.family == CodeFamily::Call)
        return QString::fromLatin1(code.menuName);
    return words;
}

QString initials(const QString &name, int most)
{
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 1)
        return words.first().left(most);
    QString sign;
    for (const QString &word : words) {
        if (sign.size() == most)
            break;
        // A number keeps its digits: "Speed 1" gives "S1", "Counter 5" "C5".
        sign += word.front().isDigit() ? word.left(most - sign.size()) : word.left(1);
    }
    return sign;
}

QString pictureSign(const ControlCode &code)
{
    const QString words = codeWords(code);
    switch (code.family) {
    case CodeFamily::Mode:
    case CodeFamily::Animation: {
        // The mode's initials and the line position: "FlF" is Flash at Fill.
        const QString name = QString::fromLatin1(code.menuName);
        const QString position = words == name ? QString() : words.left(1);
        return initials(name, 2) + position;
    }
    case CodeFamily::CharacterSet: {
        static const char *const signs[] = {"16", "16F", "10", "7", "7F", "5", "c16",
                                            "c10", "c7", "c5", "u16", "u10", "u7", "u5"};
        return QString::fromLatin1(signs[code.number - 401]);
    }
    case CodeFamily::Attribute:
        return initials(QString::fromLatin1(code.menuName), 2)
               + (words.endsWith(QLatin1String("On")) ? QLatin1Char('+') : QLatin1Char('-'));
    case CodeFamily::Field:
        if (code.number >= 630 && code.number <= 639)
            return QStringLiteral("D%1").arg(code.number - 630);
        break;
    default:
        break;
    }
    return initials(QString::fromLatin1(code.menuName), 3);
}

QFont tileFont(bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QImage blankTile(int width)
{
    QImage image(width, TileHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void drawLabel(QPainter &painter, const QRect &area, const QString &label, const QColor &ink)
{
    painter.setPen(ink);
    painter.drawText(area, Qt::AlignCenter, label);
}

QImage drawPictureTile(const QColor &background, const QString &sign)
{
    QImage image = blankTile(PictureTileWidth);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(background.darker(160));
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(0.5, 0.5, PictureTileWidth - 1, TileHeight - 1), 3, 3);
    painter.setFont(tileFont(true));
    const QColor ink = background.lightnessF() > 0.6 ? Qt::black : Qt::white;
    drawLabel(painter, image.rect(), sign, ink);
    return image;
}

QImage drawTextTile(const QString &label)
{
    const QFont font = tileFont(false);
    const int width = std::max(TileHeight, QFontMetrics(font).horizontalAdvance(label) + 6);
    QImage image = blankTile(width);
    QPainter painter(&image);
    painter.setPen(QColor(0x70, 0x70, 0x70));
    painter.setBrush(QColor(0xff, 0xfb, 0xd8));
    painter.drawRect(QRect(0, 0, width - 1, TileHeight - 1));
    painter.setFont(font);
    drawLabel(painter, image.rect(), label, Qt::black);
    return image;
}

} // namespace

QString tileLabel(const ControlCode &code, IconStyle style)
{
    return style == IconStyle::Pictures ? pictureSign(code) : codeWords(code);
}

QImage drawCodeTile(const ControlCode &code, IconStyle style)
{
    const QString label = tileLabel(code, style);
    if (style == IconStyle::Text)
        return drawTextTile(label);
    const QColor background = code.family == CodeFamily::Color ? signColor(code.number) : familyColor(code.family);
    return drawPictureTile(background, label);
}

QImage drawFallbackTile(IconStyle style)
{
    const QString label = QStringLiteral("?");
    return style == IconStyle::Text ? drawTextTile(label) : drawPictureTile(QColor(0xd0, 0xd0, 0xd0), label);
}

} // namespace quillpad::icons
