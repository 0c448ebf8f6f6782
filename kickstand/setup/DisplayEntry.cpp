#include "kickstand/setup/DisplayEntry.h"

#include <QStringList>

namespace kickstand::setup {

namespace {

QString decimal(const QString &size, int factor)
{
    return QString::number(size.toLongLong() * factor);
}

} // namespace

QByteArray displayEntryOf(DisplayKind kind, const QString &colsChars, const QString &rows, bool multiColor)
{
    const QString k = multiColor ? QStringLiteral("3") : QStringLiteral("1");
    QStringList items;
    switch (kind) {
    case DisplayKind::None:
        return {};
    case DisplayKind::FullMatrix:
        items = {QStringLiteral("Oplith FM%1x%2-%3").arg(colsChars, rows, k),
                 decimal(colsChars, 1),
                 decimal(rows, 1),
                 k,
                 QStringLiteral("2FF"),
                 QStringLiteral("1FF"),
                 QStringLiteral("77")};
        break;
    case DisplayKind::CharacterMatrix:
        items = {QStringLiteral("Oplith CM%1x%2-%3").arg(colsChars, rows, k),
                 decimal(colsChars, 6),
                 decimal(rows, 8),
                 k,
                 QStringLiteral("0015"),
                 QStringLiteral("0080"),
                 QStringLiteral("03")};
        break;
    case DisplayKind::Outdoor: {
        const bool rows32 = rows == QLatin1String("32");
        // Full Color has 64 colours and no colour suffix in its title; 32 rows set 0x200.
        const QString optionMask = multiColor ? (rows32 ? QStringLiteral("7FFFF") : QStringLiteral("7FDFF"))
                                              : (rows32 ? QStringLiteral("6FBFF") : QStringLiteral("6F9FF"));
        items = {QStringLiteral("Korvella 8300 %1x%2").arg(colsChars, rows) +
                     (multiColor ? QString() : QStringLiteral("-1")),
                 decimal(colsChars, 1),
                 decimal(rows, 1),
                 multiColor ? QStringLiteral("64") : QStringLiteral("1"),
                 QStringLiteral("1FFFF"),
                 optionMask,
                 QStringLiteral("7F")};
        break;
    }
    }
    return items.join(u',').toLatin1();
}

} // namespace kickstand::setup
