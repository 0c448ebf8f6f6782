#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The choices of the serial settings dialog: the baud box in its order, and the data-format
// box, which shows data bits first while the settings hold the parity first.
namespace diagnostics::serialchoices {

inline const QStringList BaudRates = {QStringLiteral("1200"),  QStringLiteral("2400"),  QStringLiteral("4800"),
                                      QStringLiteral("9600"),  QStringLiteral("19200"), QStringLiteral("38400"),
                                      QStringLiteral("57600")};

struct DataFormatChoice {
    QString shown; // "7,E,2"
    QString value; // "E,7,2"
};

// By box position: 0 "7,E,2", 1 "8,N,1", 2 "7,E,1".
const QList<DataFormatChoice> &DataFormats();

// The box position of a data format ("N,8,1" is 1); -1 for any other text.
int DataFormatPosition(const QString &value);

// The data format a box position stands for; empty for a position outside the box.
QString DataFormatAt(int position);

} // namespace diagnostics::serialchoices
