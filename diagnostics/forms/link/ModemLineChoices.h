#pragma once

#include <QString>
#include <QStringList>

// The line settings the two modem dialogs offer: six baud rates and two data formats, the
// formats shown as "data bits,parity,stop bits" and kept as "parity,data bits,stop bits".
namespace diagnostics::forms::ModemLineChoices {

inline QStringList baudRates()
{
    return {QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"),
            QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400")};
}

inline const QString DefaultBaudRate = QStringLiteral("9600");

// Position 0 "7,E,2", position 1 "8,N,1".
inline QStringList dataFormatItems()
{
    return {QStringLiteral("7,E,2"), QStringLiteral("8,N,1")};
}

// "E,7,2" for position 0, "N,8,1" for any other (no choice included).
inline QString dataFormatAt(int position)
{
    return position == 0 ? QStringLiteral("E,7,2") : QStringLiteral("N,8,1");
}

// The position of a kept format: "E,7,2" 0, "N,8,1" 1, any other -1 (no choice).
inline int positionOf(const QString &dataFormat)
{
    if (dataFormat == QStringLiteral("E,7,2"))
        return 0;
    if (dataFormat == QStringLiteral("N,8,1"))
        return 1;
    return -1;
}

} // namespace diagnostics::forms::ModemLineChoices
